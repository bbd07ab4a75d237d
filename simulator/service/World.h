// Everything that the simulated service knows. Service locks it around each handler; a reset makes a new one.
#pragma once

#include "base/Json.h"

#include <any>
#include <deque>
#include <map>

namespace sim {

constexpr char kSmsCode[] = "123456";
constexpr int64_t kDayMs = 24 * 60 * 60 * 1000;

// What the service keeps of an account's cloud disk; steering sets any member.
struct CloudDisk {
    bool display = false;
    // 1 usable, 2 usable until `expireSeconds` run out, 3 locked until the account holds `padCount` devices.
    int state = 1;
    int padCount = 0;
    bool signFlag = false;
    int64_t expireSeconds = 0;
    bool popFlag = false;
    std::string popContent;
    int64_t capacity = int64_t{10} << 30;
    int64_t used = 0;
    std::string syncSwitch = "1";
    // Listed first, as the service describes files; then `generatedFiles` made-up ones.
    Json::Value files{Json::arrayValue};
    int generatedFiles = 0;
    // The unfinished uploads that the service lists for the account.
    Json::Value uploads{Json::arrayValue};

    void Fields(auto& field) {
        field("display", display);
        field("state", state);
        field("padCount", padCount);
        field("signFlag", signFlag);
        field("expireSeconds", expireSeconds);
        field("popFlag", popFlag);
        field("popContent", popContent);
        field("capacity", capacity);
        field("used", used);
        field("syncSwitch", syncSwitch);
        field("files", files);
        field("generatedFiles", generatedFiles);
        field("uploads", uploads);
    }
};

struct Account {
    int64_t userId = 0;
    int64_t externalUserId = 0;
    std::string userName;
    // Empty for an account that has only ever logged in by SMS.
    std::string password;
    std::string mobilePhone;
    std::string nickName;
    std::string userEmail;
    std::string imageUrl;
    // What the next logins meet.
    bool needPictureCode = false;
    bool needDeviceCode = false;
    bool remindFlag = false;
    bool doneFlag = false;
    bool isNewUser = false;
    // Whether the service shows the account its adverts.
    bool adverts = false;
    CloudDisk cloudDisk;

    // Follows from the password, so that it outlives the simulator and ends with a new password.
    std::string Opid() const;

    void Fields(auto& field) {
        field("userId", userId);
        field("externalUserId", externalUserId);
        field("userName", userName);
        field("password", password);
        field("mobilePhone", mobilePhone);
        field("nickName", nickName);
        field("userEmail", userEmail);
        field("imageUrl", imageUrl);
        field("needPictureCode", needPictureCode);
        field("needDeviceCode", needDeviceCode);
        field("remindFlag", remindFlag);
        field("doneFlag", doneFlag);
        field("isNewUser", isNewUser);
        field("adverts", adverts);
        field("cloudDisk", cloudDisk);
    }
};

// A device is its record on the wire, with its owner's "userId", so that steering can change any member.
using Device = Json::Value;

enum class DeviceState { Normal = 1, Disabled = 2, Maintenance = 3, Faulty = 4, Expiring = 5, DeepRestart = 8 };

// The record's own "showStatus" when it has been given one.
DeviceState StateOf(const Device& device);
// Hexadecimal text that nobody can guess.
std::string NewToken();

class World {
public:
    explicit World(int deviceCount);

    // By user name, phone number or user id. Each finder returns null when there is no match.
    Account* FindAccount(const std::string& name);
    Account& AddAccount(const std::string& userName, const std::string& password, const std::string& mobilePhone);
    std::string OpenSession(const Account& account);
    // A new token that is noted among the secrets handed out.
    std::string NewSecret();
    Account* AccountOfSession(const std::string& sessionId);

    // A new healthy device of that user, as a purchase or a code makes one. It has no phone to play.
    Device& AddDevice(int64_t userId);
    // By "padCode", "padId" or "userPadId".
    Device* FindDevice(const char* key, const std::string& value);
    // Ends the restarts whose time is over.
    void Settle();

    template <class T>
    T Knob(const char* name, T fallback = {}) const {
        return base::JsonField(knobs, name, std::move(fallback));
    }

    // An area's own state, made on first use.
    template <class T>
    T& State() {
        // Not std::type_index, which GCC 12 orders inconsistently once a type is in an unnamed namespace.
        static char key;
        return std::any_cast<T&>(m_states.try_emplace(&key, T{}).first->second);
    }

    std::deque<Account> accounts;
    std::map<std::string, int64_t> sessions;
    // Every session id and token handed out since the start, so that tests can look for them where they must not be.
    std::vector<std::string> secrets;
    std::vector<Device> devices;
    std::map<std::string, std::string> config;
    // Whatever POST /sim/knobs has set; handlers take their unusual answers from here.
    Json::Value knobs{Json::objectValue};

private:
    std::map<const void*, std::any> m_states;
};

} // namespace sim

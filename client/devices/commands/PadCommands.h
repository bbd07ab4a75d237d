// Carries out what the menu, a tile or a row asks for one device. UI thread.
//
// Each command works on its own copy of the record, so that a list which changes behind a box or a request cannot make
// it hit another device.
#pragma once

#include "devices/commands/LosslessRenewals.h"
#include "devices/model/MenuRules.h"

class PadRestarts;
struct ServiceResult;

struct RenameOrigin {
    bool fromTile = true;
    bool byMenu = false;
};

class PadCommands {
public:
    PadCommands(PadListOwner& owner, PadRestarts& restarts) : m_owner(owner), m_restarts(restarts) {}

    // False while the feature behind the command is not connected.
    static bool IsAvailable(PadCommand command);
    // False, after telling the user, while a macro runs.
    static bool CheckMacroIdle(HWND owner);

    // May show a modal box, after which this object may be gone.
    void Run(PadCommand command, const PadInfo& pad);
    void Rename(const PadInfo& pad, const std::string& name, RenameOrigin origin);
    void MoveToGroup(const std::vector<PadInfo>& pads, int groupId);
    // The selected devices, with the refusals of the menu's exchange.
    void BatchExchange(const std::vector<PadInfo>& pads) const;

    // A new name shows while the service is still being asked.
    const std::string& ShownName(const PadInfo& pad) const;
    LosslessRenewals& Lossless() { return m_lossless; }
    const LosslessRenewals& Lossless() const { return m_lossless; }

    // Drops what is under way for the account.
    void Reset();

private:
    HWND Window() const { return m_owner.OwnerWindow(); }
    void Copy(const std::string& text, const char* done, const char* failed) const;
    void OnRenamed(int padId, const std::string& name, const ServiceResult& result);
    void AskAndReset(const PadInfo& pad);
    void Upload(const PadInfo& pad) const;
    void NewDevice(const PadInfo& pad) const;
    void Exchange(const PadInfo& pad) const;
    bool MayExchange() const;
    void ReplacePad(const PadInfo& pad);
    void ToggleAbnormalMark(const PadInfo& pad);
    bool CheckFreePad(const PadInfo& pad) const;
    bool CheckStillThere(const PadInfo& pad) const;

    PadListOwner& m_owner;
    PadRestarts& m_restarts;
    LosslessRenewals m_lossless{m_owner};
    // By pad id.
    std::map<int, std::string> m_pendingNames;
    base::Lifetime m_lifetime;
};

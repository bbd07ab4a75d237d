/*
 * Follows home adverts from the service's reply to the session store. AdList::Parse turns a reply
 * into AdInfo records, AdPicturePath maps a picture's URL to a file in the advert folder, and
 * RequestHomeAd fetches the list, downloads the pictures and stores the records under their
 * AdPlace. The fixture reads them back from CDataManager. A test logs in before it requests
 * anything, and the account matters: the simulator has adverts for "promo" and none for the
 * default user.
 */
#include "service/api/Adverts.h"
#include "ServiceTest.h"
#include "base/Path.h"
#include "service/DataManager.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

// One string for an advert lets a single comparison cover order and links. An advert without a
// link ends in two spaces, the separators around two empty fields.
std::vector<std::string> Names(const std::vector<AdInfo>& adverts) {
    std::vector<std::string> names;
    for (const AdInfo& advert : adverts)
        names.push_back(advert.pictureName + " " + advert.linkType + " " + advert.webLink);
    return names;
}

class Adverts : public ServiceTest {
protected:
    // Tells two cases apart: nullopt when nothing was stored for the place, an empty list when the
    // service answered that it has no adverts.
    static std::optional<std::vector<AdInfo>> Stored(AdPlace place) {
        const auto data = CDataManager::instance().Data();
        const auto found = data->adverts.find(place);
        return found == data->adverts.end() ? std::nullopt : std::optional(found->second);
    }
};

} // namespace

TEST(AdvertPictures, StayInTheAdvertFolderAndArePicturesOnly) {
    const std::string folder = util::Path::GetAdPath();
    ASSERT_FALSE(folder.empty());
    // The name is what follows the last slash or backslash once query and fragment are cut. The
    // cut must come first: in the Spring.JPG case the query holds slashes too and would give
    // y.png. Characters that Windows bars from file names, and the single quote, become
    // underscores, and device names such as con and LPT1 get one in front. An empty name stands
    // for a URL that yields no path.
    const struct {
        const char* url;
        const char* name;
    } cases[] = {
        {"https://cdn.test/ad/popup.png", "popup.png"},
        {"https://cdn.test/ad/Spring.JPG?v=3&p=/x/y.png#top", "Spring.JPG"},
        {"https://cdn.test/ad/../../evil.png", "evil.png"},
        {R"(https://cdn.test/ad/..\..\Windows\evil.gif)", "evil.gif"},
        {"https://cdn.test/C:evil.png", "C_evil.png"},
        {"https://cdn.test/ad/a<b>|c\".bmp", "a_b__c_.bmp"},
        {"https://cdn.test/ad/con.png", "_con.png"},
        {"https://cdn.test/ad/LPT1.jpeg", "_LPT1.jpeg"},
        {"https://cdn.test/ad/x' file='logo.png", "x_ file=_logo.png"},
        // Not a picture, or no name at all: nothing is kept.
        {"https://cdn.test/ad/10001_NoShowRecord.txt", ""},
        {"https://cdn.test/ad/update.exe", ""},
        {"https://cdn.test/ad/a.png.", ""},
        {"https://cdn.test/ad/..", ""},
        {"https://cdn.test/ad/.png", ""},
        {"https://cdn.test/ad/picture", ""},
        {"https://cdn.test/ad/", ""},
        {"", ""},
    };
    for (const auto& [url, name] : cases) {
        const std::string path = api::AdPicturePath(url);
        // A refused URL must give an empty path, not the bare folder.
        EXPECT_EQ(path, *name ? folder + name : "") << url;
    }
}

TEST(AdvertReplies, AreListedInTheServicesOrderWithTheirLinksAndTheWholeReplyAsTheirLabel) {
    const std::optional<Json::Value> response = base::ParseJson(R"([
        {"reorder": 3, "pictureName": "text link", "sevenPictureUrl": "https://cdn.test/a.png",
         "linkParametersJson": "{\"linkType\": \"1\", \"webLink\": \"https://web.test/a\"}"},
        {"reorder": 1, "pictureName": "object link", "linkParametersJson": {"linkType": 2, "webLink": "https://web.test/b"}},
        "not an advert",
        {"reorder": 2, "pictureName": "broken link", "linkParametersJson": "{linkType"},
        {"reorder": 1, "pictureName": "no link", "playTime": "5", "buyBtnStatus": 1}])");
    ASSERT_TRUE(response);
    const std::optional<AdList> list = AdList::Parse(*response);
    ASSERT_TRUE(list);
    // The order of the reply stands although the reorder values run 3, 1, 2, 1, and the entry that
    // is no object is skipped. Link parameters may be an object or a text that holds JSON, and a
    // numeric linkType is read as text. Broken parameters cost the advert its link, not its place
    // in the list.
    EXPECT_THAT(Names(list->adverts), ElementsAre("text link 1 https://web.test/a", "object link 2 https://web.test/b",
                                                  "broken link  ", "no link  "));
    // Index 3 is the fifth entry of the reply, since the skipped one takes no index. Its playTime
    // came as the text "5".
    EXPECT_EQ(list->adverts[3].playTime, 5);
    EXPECT_EQ(list->adverts[3].buyBtnStatus, 1);
    EXPECT_EQ(list->adverts[0].picturePath, util::Path::GetAdPath() + "a.png");
    EXPECT_TRUE(list->adverts[1].picturePath.empty());
    // Parsing just works out the path; the flag is set by a request that has downloaded the
    // picture.
    EXPECT_FALSE(list->adverts[0].pictureStored);
    // Indented, and the reply itself when read back.
    EXPECT_NE(list->adverts[0].userLabel.find('\n'), std::string::npos);
    EXPECT_EQ(base::ParseJson(list->adverts[2].userLabel), response);

    // A place without adverts may say so with nothing at all; anything but a list is no answer.
    EXPECT_THAT(AdList::Parse(Json::nullValue)->adverts, IsEmpty());
    EXPECT_THAT(AdList::Parse(Json::arrayValue)->adverts, IsEmpty());
    EXPECT_FALSE(AdList::Parse(Json::objectValue));
    // This is a JSON string whose text looks like a list, not a list.
    EXPECT_FALSE(AdList::Parse("[]"));
}

TEST_F(Adverts, AreStoredByPlaceOnceTheirPicturesAreDownloaded) {
    LogIn("promo");
    for (const AdPlace place : api::kAdPlaces)
        ASSERT_TRUE(api::RequestHomeAd(place).Run().Ok());
    // Requests follow the order of kAdPlaces, so the third one, at index 2, is for the popup.
    EXPECT_EQ(m_sim.Requests("/tsr/resource/post/ad")[2]["moduleCode"].asString(), "HOME_POPUP");

    const std::optional<std::vector<AdInfo>> popups = Stored(AdPlace::HomePopup);
    ASSERT_TRUE(popups);
    ASSERT_EQ(popups->size(), 1u);
    const AdInfo& popup = popups->front();
    EXPECT_TRUE(popup.pictureStored);
    EXPECT_EQ(popup.moduleCode, "HOME_POPUP");
    EXPECT_FALSE(popup.sixSixPictureUrl.empty());
    // Only the last part of the link is compared, so the test does not depend on the host in front
    // of it.
    EXPECT_EQ(popup.webLink.substr(popup.webLink.rfind('/')), "/new-user.html");
    // PNG files begin with these four bytes, which shows that the picture itself was saved and not
    // some error page.
    EXPECT_TRUE(base::ReadFileBytes(popup.picturePath).value_or("").starts_with("\x89PNG"));
    EXPECT_TRUE(api::HasAdPicture(AdPlace::HomePopup));

    // The loading screens: upright and on its side; a direction is the number of a place, whatever it holds.
    EXPECT_EQ(api::LoadingAdPicture(0), util::Path::GetAdPath() + "loading-portrait.png");
    EXPECT_EQ(api::LoadingAdPicture(1), util::Path::GetAdPath() + "loading-landscape.png");
    EXPECT_EQ(api::LoadingAdPicture(2), popup.picturePath);
    // 3 and -1 name no place and give an empty path.
    EXPECT_EQ(api::LoadingAdPicture(3), "");
    EXPECT_EQ(api::LoadingAdPicture(-1), "");
}

TEST_F(Adverts, APictureThatCannotBeHadIsNoStoredPictureAndAFailedListStoresNothing) {
    LogIn("promo");
    // The advert is kept when its picture fails: the request succeeds and the record is stored,
    // but without the flag, so neither HasAdPicture nor LoadingAdPicture offers a file.
    m_sim.Override("/ad/loading-portrait.png", R"({"status": 404})");
    ASSERT_TRUE(api::RequestHomeAd(AdPlace::FirstGuide).Run().Ok());
    ASSERT_TRUE(Stored(AdPlace::FirstGuide));
    EXPECT_FALSE(Stored(AdPlace::FirstGuide)->front().pictureStored);
    EXPECT_FALSE(api::HasAdPicture(AdPlace::FirstGuide));
    EXPECT_EQ(api::LoadingAdPicture(0), "");

    m_sim.FailNext("/tsr/resource/post/ad", 1100500, "服务繁忙");
    EXPECT_FALSE(api::RequestHomeAd(AdPlace::SecondGuide).Run().Ok());
    // After a failed list the place is absent, not empty.
    EXPECT_FALSE(Stored(AdPlace::SecondGuide));
}

TEST_F(Adverts, AnAccountWithoutAdvertsHasAnEmptyPlace) {
    LogIn();
    ASSERT_TRUE(api::RequestHomeAd(AdPlace::HomePopup).Run().Ok());
    // The fallback holds one advert, so a place that was never stored fails the check instead of
    // passing as empty.
    EXPECT_THAT(Stored(AdPlace::HomePopup).value_or(std::vector<AdInfo>(1)), IsEmpty());
    EXPECT_FALSE(api::HasAdPicture(AdPlace::HomePopup));
}

TEST_F(Adverts, AreNotStoredForTheNextUserWhenTheirPicturesComeAfterALogout) {
    LogIn("promo");
    m_sim.Override("/ad/popup.png", R"({"delayMs": 1500})");
    bool answered = false;
    api::RequestHomeAd(AdPlace::HomePopup).Send(base::LifetimeToken::Forever(), [&](const auto&) { answered = true; });
    // The login below must fall between the list's reply and the end of the download. Once the
    // picture has been asked for, the list is in, and the delay of 1500 ms keeps the picture away
    // meanwhile.
    m_sim.WaitForRequest("/ad/popup.png");
    LogIn("other");
    // The callback still runs after the change of user; what is left out is the storing.
    ASSERT_TRUE(test::WaitFor([&] { return answered; }));
    EXPECT_FALSE(Stored(AdPlace::HomePopup));
}

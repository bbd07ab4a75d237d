// Leads from each answer of the service to the next pop-up after a login, and from that to the next request.
// What a pop-up shows, and whether it does, is up to the pop-up companion. UI thread.
#pragma once

#include "main/AccountJobs.h"

class PopupChain {
public:
    PopupChain(MainParts& parts, MainChrome& chrome, AccountJobs& jobs)
        : m_parts(parts), m_chrome(chrome), m_jobs(jobs) {}

    void OnUserProtocols(const UserProtocolList& agreements);
    void OnAdLoaded(AdPlace place);
    // False while the chain must not go on.
    bool PrepareHomeAd(bool forced);
    void ContinueAfterAdvert(bool afterLogin);
    void UpdateUnreadBadge();
    void OnGiftBoxData(WPARAM ticket, bool nothingToOffer);
    void OnFreeSpeed(const SpeedFreePackageInfo& package);
    void OnCloudDiskEntrance(const CloudDiskEntrance& entrance);

private:
    // False when the user has left the reminder in a way that ends the series.
    bool RemindToBindPhone();

    MainParts& m_parts;
    MainChrome& m_chrome;
    AccountJobs& m_jobs;
};

#include "service/api/Config.h"

#include "service/CfgDtMgr.h"
#include "service/Endpoints.h"

namespace api {

Request<std::vector<ConfigItem>> RequestConfigs(const std::vector<std::string>& codes) {
    return Request<std::vector<ConfigItem>>(endpoint::kConfigs)
        .ListParam("configCodes", codes)
        .Store([](const std::vector<ConfigItem>& items) {
            for (const ConfigItem& item : items)
                CfgDtMgr::instance().SetConfig(item.configCode, item.configValue);
        });
}

Request<ConfigItem> RequestConfigValue(const std::string& code) {
    return Request<ConfigItem>(endpoint::kConfigValue).Param("configCode", code).Store([code](const ConfigItem& item) {
        CfgDtMgr::instance().SetConfig(code, item.configValue);
    });
}

Request<std::vector<ConfigItem>> RequestLoginConfigs() {
    return RequestConfigs({"config_open_multiple_customer_service", "config_open_multiple_customer_service_client_url",
                           "config_pc_wallet_show_threshold"})
        .Tag("SERVICE_URL")
        // The login page asks for them as it opens, and nobody waits for them: they must not hold up the login's way.
        .OnPool(ServicePool::Background);
}

Request<std::vector<ConfigItem>> RequestClientConfigs() {
    return RequestConfigs({"config_kefu_show_icon", "config_one_key_new_pad_on_off",
                           "config_pc_concept_auto_login_validity", "config_combined_payments_remind",
                           // The customer-service menu's account manager and log report.
                           "config_pc_wx_switch_icon", "config_report_log_enable",
                           // The reasons that the exchange window offers.
                           "config_renewal_pad_renewal_reason"});
}

Request<ConfigItem> RequestP2pStreamModeConfig() {
    return RequestConfigValue("config_pad_p2p_stream_mode_list");
}

Request<ConfigItem> RequestAcceleratorSwitchConfig() {
    return RequestConfigValue("config_zqv_accelerator_switch");
}

Request<ConfigItem> RequestExpireRemindConfig() {
    return RequestConfigValue("config_about_to_expire_remind_time");
}

} // namespace api

/*
 * Serves the shop's pages, scripts and styles from text compiled into the program, and the JSON
 * paths under /shop that go with them. Page loads and posts to /shop/log add to one pageLog,
 * /shop/clicks empties a queue, /shop/pay adds an order and /shop/orders tells its status. All
 * that changes between requests lives in the Shop state of the world, not here.
 */
#include "simulator/web/ShopPages.h"

#include "simulator/service/Shop.h"

namespace sim {
namespace {

using base::JsonField;
using base::JsonObject;

// Name and whole content of one file; the included list fills the table below with them.
struct ShopFile {
    const char* name;
    const char* text;
};

constexpr ShopFile kFiles[] = {
#include "ShopFiles.inc"
};

// The address, the name that a load is logged under, and the entry of kFiles to send.
struct ShopPage {
    const char* path;
    const char* page;
    const char* file;
};

// The page handler passes on what FileText finds without a check, so each file named here must
// also be in kFiles.
constexpr ShopPage kPages[] = {
    {"/h5app/web-pc-client/cashier", "cashier", "cashier.html"},
    {"/h5app/web-pc-client/speed", "speed", "speed.html"},
    {"/h5app/web-pay-transfer/template.html", "transfer", "transfer.html"},
};

// Compares whole names, case included, and gives null if none fits.
const char* FileText(std::string_view name) {
    for (const ShopFile& file : kFiles) {
        if (name == file.name)
            return file.text;
    }
    return nullptr;
}

// Anything that ends in neither .js nor .css counts as HTML.
const char* ContentType(std::string_view name) {
    if (name.ends_with(".js"))
        return "text/javascript; charset=utf-8";
    return name.ends_with(".css") ? "text/css; charset=utf-8" : "text/html; charset=utf-8";
}

void Answer(httplib::Response& response, const Json::Value& value) {
    response.set_content(base::WriteJson(value), "application/json; charset=utf-8");
}

// A body that doesn't parse reads as an empty object, so that callers see missing members and not
// an error.
Json::Value Body(const httplib::Request& request) {
    return base::ParseJson(request.body).value_or(Json::Value(Json::objectValue));
}

// The text that the cashier hands the client for the transfer page: a form, as a pay gateway signs it.
std::string PayInfo(const Json::Value& order) {
    // orderPrice is in fen and the form wants yuan with two decimals: 1999 becomes
    // total_amount=19.99.
    return base::Format("out_trade_no=%s&total_amount=%.2f&product_code=FAST_INSTANT_TRADE_PAY",
                        JsonField<std::string>(order, "orderId").c_str(),
                        static_cast<double>(JsonField<int64_t>(order, "orderPrice")) / 100);
}

// A pay order of the user whose session the page was given.
void Pay(Service& service, const httplib::Request& request, httplib::Response& response) {
    const Json::Value body = Body(request);
    // Held to the end of the function, because account and order refer to what the lock guards.
    const auto world = service.LockWorld();
    const Account* account = world->AccountOfSession(JsonField<std::string>(body, "sessionId"));
    if (!account) {
        response.status = 403;
        return;
    }
    // A missing action counts as "new". Only "speed" changes the bizType below.
    const std::string action = JsonField<std::string>(body, "action", "new");
    // The object built here has no orderId, so the answer reads it from the stored order that
    // AddOrder returns.
    Json::Value& order = world->State<Shop>().AddOrder(
        account->userId, JsonObject({{"orderStatus", kOrderWaiting},
                                     {"orderStatusName", "待支付"},
                                     {"goodsName", body["goodsName"]},
                                     {"orderPrice", body["price"]},
                                     {"action", action},
                                     {"padCode", body["padCode"]},
                                     {"padGrade", body["padGrade"]},
                                     {"bizType", action == "speed" ? kSpeedBizType : 1}}));
    Answer(response, JsonObject({{"orderId", order["orderId"]}, {"payInfo", PayInfo(order)}}));
}

void AddScriptPaths(httplib::Server& server, Service& service) {
    server.Post("/shop/log", [&service](const httplib::Request& request, httplib::Response& response) {
        service.LockWorld()->State<Shop>().pageLog.append(Body(request));
        // The value type converts to an empty object, so the page gets {}.
        Answer(response, Json::objectValue);
    });
    server.Get("/shop/clicks/([a-z]+)", [&service](const httplib::Request& request, httplib::Response& response) {
        Json::Value clicks(Json::arrayValue);
        std::deque<Json::Value>& queued = service.LockWorld()->State<Shop>().clicks[request.matches[1]];
        // Each click is taken off as it is copied, so it is handed out once; a request that finds
        // none queued gets [].
        for (; !queued.empty(); queued.pop_front())
            clicks.append(queued.front());
        Answer(response, clicks);
    });
    server.Post("/shop/pay", [&service](const httplib::Request& request, httplib::Response& response) {
        Pay(service, request, response);
    });
    server.Get("/shop/orders/([^/]+)", [&service](const httplib::Request& request, httplib::Response& response) {
        // The lock has a name so that it lasts until the answer is written: order points into the
        // world.
        const auto world = service.LockWorld();
        const Json::Value* order = world->State<Shop>().FindOrder(request.matches[1]);
        if (!order)
            response.status = 404;
        else
            Answer(response, JsonObject({{"orderStatus", (*order)["orderStatus"]}}));
    });
}

} // namespace

void AddShopPages(httplib::Server& server, Service& service) {
    for (const ShopPage& page : kPages) {
        // Holding page by reference works because kPages has static storage and outlives the
        // handlers.
        server.Get(page.path, [&service, &page](const httplib::Request& request, httplib::Response& response) {
            service.NotePage(request);
            Json::Value load = JsonObject({{"page", page.page}, {"event", "load"}, {"name", request.path}});
            // The path above is without the query; the target has it, so the log also shows the
            // parameters that the page was opened with.
            load["argument"] = request.target;
            service.LockWorld()->State<Shop>().pageLog.append(load);
            response.set_content(FileText(page.file), ContentType(page.file));
        });
    }
    // The outer group is the whole name: /shop/abc.js gives "abc.js" in matches[1] and "js" in
    // matches[2]. Names ending in .html don't match, so pages are served only by their paths in
    // kPages.
    server.Get("/shop/([a-z]+\\.(js|css))", [](const httplib::Request& request, httplib::Response& response) {
        const char* text = FileText(request.matches[1].str());
        if (!text)
            response.status = 404;
        else
            response.set_content(text, ContentType(request.matches[1].str()));
    });
    AddScriptPaths(server, service);
}

} // namespace sim

/*
 * Feeds the readers of browser events and of calls to the host with well-formed and malformed
 * JSON, and checks the fields that come out. A member of the wrong type must read as 0 or empty
 * without spoiling its neighbours; only a host call without a whole number as its id is dropped
 * altogether.
 */
#include "cefbridge/engine/PageEvents.h"
#include "base/Json.h"
#include "cefbridge/HostCalls.h"

#include <gmock/gmock.h>

namespace {

// Throws if the text isn't JSON, so a slip in a literal fails the test and doesn't pass as
// malformed input.
Json::Value Parsed(std::string_view text) {
    return base::ParseJson(text).value();
}

} // namespace

// Each of these made the bridge throw, and its thread log a survived fault.
TEST(PageEvents, AMemberOfTheWrongTypeReadsAsMissing) {
    // The payload is JSON inside a string. The second row loses only its context, "x", and still
    // yields "Copy"; the last two keep context 7, but their payload is no string, so the type is
    // empty.
    const struct {
        const char* params;
        int context;
        std::string type;
    } calls[] = {
        {R"([1, 2])", 0, ""},
        {R"({"executionContextId": "x", "payload": "{\"type\": \"Copy\"}"})", 0, "Copy"},
        {R"({"executionContextId": {}, "payload": "{}"})", 0, ""},
        {R"({"executionContextId": 7, "payload": {"type": "CallCppFunction"}})", 7, ""},
        {R"({"executionContextId": 7, "payload": [1]})", 7, ""},
    };
    for (const auto& [params, context, type] : calls) {
        SCOPED_TRACE(params);
        const engine::BindingCall call = engine::ReadBindingCall(Parsed(params));
        EXPECT_EQ(call.context, context);
        EXPECT_EQ(base::JsonField<std::string>(call.message, "type"), type);
    }
    // None of these is a main frame's document.
    for (const char* params : {
             R"("context")",
             R"({"context": [7]})",
             R"({"context": {"id": 7, "origin": "http://a", "auxData": "main"}})",
             R"({"context": {"id": 7, "origin": "http://a", "auxData": {"frameId": {}, "isDefault": true}}})",
             R"({"context": {"id": 7, "origin": "http://a", "auxData": [{"frameId": "F"}]}})",
         }) {
        SCOPED_TRACE(params);
        // Only the frame is checked. The last three rows have a good id and origin, and their
        // auxData alone must leave it empty.
        EXPECT_EQ(engine::ReadCreatedContext(Parsed(params)).frame, "");
    }
}

TEST(PageEvents, WellFormedEventsAreReadWhole) {
    const engine::BindingCall call =
        engine::ReadBindingCall(Parsed(R"({"executionContextId": 7, "payload": "{\"type\": \"Copy\"}"})"));
    EXPECT_EQ(call.context, 7);
    EXPECT_EQ(base::JsonField<std::string>(call.message, "type"), "Copy");

    const engine::CreatedContext context = engine::ReadCreatedContext(
        Parsed(R"({"context": {"id": 7, "origin": "http://a", "auxData": {"frameId": "F", "isDefault": true}}})"));
    EXPECT_EQ(context.id, 7);
    EXPECT_EQ(context.origin, "http://a");
    EXPECT_EQ(context.frame, "F");
    EXPECT_TRUE(context.isDefault);

    // A message with an id is a reply and has no method; an event has a method, and its replyTo
    // stays 0.
    const engine::DevToolsMessage reply = engine::ReadDevToolsMessage(R"({"id": 3, "result": {"x": 1}})");
    EXPECT_EQ(reply.replyTo, 3);
    EXPECT_TRUE(reply.result.isMember("x"));
    EXPECT_TRUE(reply.method.empty());
    const engine::DevToolsMessage event = engine::ReadDevToolsMessage(R"({"method": "M", "sessionId": "S"})");
    EXPECT_EQ(event.replyTo, 0);
    EXPECT_EQ(event.method, "M");
    EXPECT_EQ(event.session, "S");
}

TEST(HostCalls, ACallWithoutAnIdIsDroppedAndOtherMembersOfTheWrongTypeReadAsMissing) {
    // The id is missing, a text, a fraction, or has no object to be in.
    for (const char* message :
         {R"({"name": "f", "json": "{}"})", R"({"id": "first", "name": "f"})", R"({"id": 1.5, "name": "f"})", R"([0])"})
        EXPECT_EQ(cefBridge::ReadHostCall(Parsed(message)), std::nullopt) << message;

    // Id 0 is valid, so a reader must not take it for a missing one. The wrong types of name and
    // json only empty those two.
    const auto call = cefBridge::ReadHostCall(Parsed(R"({"id": 0, "name": {"f": 1}, "json": ["{}"]})"));
    ASSERT_TRUE(call);
    EXPECT_EQ(call->id, 0);
    EXPECT_EQ(call->name, "");
    EXPECT_EQ(call->json, "");
}

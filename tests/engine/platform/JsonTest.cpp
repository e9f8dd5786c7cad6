// The JSON reader: bad text is an empty result, absent keys are defaults, wrong kinds are defaults plus
// one warning.
#include "engine/platform/Json.h"

#include "PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using eng::JsonGet;
using eng::JsonParse;
using platformtest::LogRecorder;

const char* kFeed = R"({
  "notifications": [
    { "titleENG": "Hi", "day": 3, "month": 12, "year": 2026, "hours": 9.0, "minutes": 30, "extra": null },
    { "titleENG": 5, "day": "3", "month": 1.5, "year": 99999999999 },
    "not a record"
  ],
  "settings": { "volume": 0.5, "enabled": true, "name": "n" },
  "counts": [1, 2, "three", 4.0, 5.5],
  "shouldBeObject": [1],
  "shouldBeArray": {}
})";

TEST(Json, BadTextGivesEmptyResultAndOneError) {
    for (const char* text : {"", "{", "{\"a\": }", "[1, 2", "nul", "{\"a\": 1} trailing", "\xFF\xFE"}) {
        LogRecorder log;
        EXPECT_FALSE(JsonParse(text, "feed")) << text;
        EXPECT_EQ(log.Count(eng::LogType::Error), 1) << text;
    }
    EXPECT_TRUE(JsonParse("  {\"a\": [1, {\"b\": null}]} \n"));
}

// nlohmann-json copies and prints recursively; text nested past the limit never becomes a value.
TEST(Json, NestingPastTheLimitIsRefusedBeforeParsing) {
    auto nested = [](int depth, char open, char close) {
        return std::string(std::size_t(depth), open) + std::string(std::size_t(depth), close);
    };
    struct Case {
        const char* name;
        std::string text;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"at the limit", nested(eng::kJsonMaxDepth, '[', ']'), true},
        {"one past", nested(eng::kJsonMaxDepth + 1, '[', ']'), false},
        {"a million arrays", nested(1000000, '[', ']'), false},
        {"a million unclosed objects", std::string(1000000, '{'), false},
        {"brackets inside strings do not count", "[\"" + nested(100000, '[', ']') + "\\\"[\"]", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LogRecorder log;
        auto doc = JsonParse(c.text, "deep.json");
        EXPECT_EQ(doc.has_value(), c.accepted);
        EXPECT_EQ(eng::JsonParseOrDiscarded(c.text).is_discarded(), !c.accepted);
        if (!c.accepted) {
            ASSERT_EQ(log.Count(eng::LogType::Error), 1);
            EXPECT_TRUE(log.Contains("deep.json"));
        } else {
            eng::JsonValue copy = *doc;  // what a reader does with what it keeps
            EXPECT_EQ(copy, *doc);
        }
    }
}

// Strict reading: a value of the wrong kind is an error naming the file and the field, and marks the
// entry; absent fields are silent fallbacks.
TEST(Json, StrictReadingNamesTheFileAndFieldOfAWrongKind) {
    const auto doc = JsonParse(R"({"count": "four", "name": "n", "list": {}, "sub": {"id": 3}})");
    ASSERT_TRUE(doc);
    LogRecorder log;
    eng::JsonStrict check("maps.json");
    EXPECT_EQ(check.Get(*doc, "name", ""), "n");
    EXPECT_EQ(check.Get(*doc, "missing", 7), 7);
    ASSERT_NE(check.Object(*doc, "sub"), nullptr);
    EXPECT_TRUE(check.ok());
    EXPECT_EQ(log.Count(eng::LogType::Error), 0);
    EXPECT_EQ(check.Get(*doc, "count", 4), 4);
    EXPECT_FALSE(check.ok());
    ASSERT_EQ(log.Count(eng::LogType::Error), 1);
    EXPECT_TRUE(log.Contains("maps.json") && log.Contains("\"count\""));
    check.Reset();
    EXPECT_EQ(check.Array(*doc, "list"), nullptr);
    EXPECT_EQ(check.Get(eng::JsonValue(5), "id", 0), 0);  // looked up in a number
    EXPECT_FALSE(check.ok());
    EXPECT_EQ(log.Count(eng::LogType::Error), 3);
}

TEST(Json, AbsentKeysGiveDefaultsSilentlyAndWrongKindsWarnOnce) {
    auto doc = JsonParse(kFeed);
    ASSERT_TRUE(doc);
    const eng::JsonValue* list = eng::JsonGetArray(*doc, "notifications");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 3u);
    const eng::JsonValue& good = (*list)[0];
    const eng::JsonValue& bad = (*list)[1];

    {
        LogRecorder log;
        EXPECT_EQ(JsonGet(good, "titleENG", ""), "Hi");
        EXPECT_EQ(JsonGet(good, "day", 1), 3);
        EXPECT_EQ(JsonGet(good, "hours", 0), 9);  // a float with no fraction reads as an integer
        EXPECT_EQ(JsonGet(good, "minutes", 0.0f), 30.0f);
        EXPECT_EQ(JsonGet(good, "titleITA", "none"), "none");  // absent
        EXPECT_EQ(JsonGet(good, "extra", 7), 7);               // null counts as the wrong kind
        EXPECT_EQ(log.Count(eng::LogType::Warning), 1);
    }
    {
        LogRecorder log;
        EXPECT_EQ(JsonGet(bad, "titleENG", "dflt"), "dflt");
        EXPECT_EQ(JsonGet(bad, "day", 1), 1);
        EXPECT_EQ(JsonGet(bad, "month", 1), 1);       // 1.5 is not an integer
        EXPECT_EQ(JsonGet(bad, "year", 2025), 2025);  // out of int range
        EXPECT_EQ(JsonGet<std::int64_t>(bad, "year", 0), 99999999999);
        EXPECT_EQ(JsonGet((*list)[2], "day", 4), 4);  // looking up in a string
        EXPECT_EQ(log.Count(eng::LogType::Warning), 5);
    }
    LogRecorder log;
    const eng::JsonValue ranges = {{"big", 300}, {"negative", -1}};
    unsigned char small = 9;
    EXPECT_FALSE(eng::JsonRead(ranges, "big", small));
    EXPECT_FALSE(eng::JsonRead(ranges, "negative", small));
    EXPECT_EQ(small, 9);
    EXPECT_FALSE(eng::JsonRead(eng::JsonValue(), "anything", small));  // null parent: just absent
}

TEST(Json, NestedObjectsAndLists) {
    auto doc = JsonParse(kFeed);
    ASSERT_TRUE(doc);
    const eng::JsonValue* settings = eng::JsonGetObject(*doc, "settings");
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(JsonGet(*settings, "volume", 1.0), 0.5);
    EXPECT_TRUE(JsonGet(*settings, "enabled", false));

    LogRecorder log;
    EXPECT_EQ(eng::JsonGetObject(*doc, "missing"), nullptr);
    EXPECT_EQ(eng::JsonGetObject(*doc, "shouldBeObject"), nullptr);
    EXPECT_EQ(eng::JsonGetArray(*doc, "shouldBeArray"), nullptr);
    EXPECT_EQ(log.Count(eng::LogType::Warning), 2);

    std::vector<int> counts = {99};
    eng::JsonGetList(*doc, "counts", counts);
    EXPECT_EQ(counts, (std::vector<int>{1, 2, 4}));  // "three" and 5.5 skipped, one warning
    EXPECT_EQ(log.Count(eng::LogType::Warning), 3);
    eng::JsonGetList(*doc, "absent", counts);
    EXPECT_TRUE(counts.empty());
}

}  // namespace

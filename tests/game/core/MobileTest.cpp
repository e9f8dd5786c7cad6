// Phone adaptation and the announcements feed: feed entries become scheduled notifications (icons,
// language, validation), refused feeds leave what was scheduled alone, and the screen adapters' numbers.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/core/platform/MobileAdapters.h"
#include "game/core/platform/MobileCheckPushNotifications.h"
#include "game/localization/Localization.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace {

using Feed = zot::MobileCheckPushNotifications;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened comes back as an
// empty string, so a missing feed shows up in the caller as a refused body and not as a read
// error.
std::string ReadFile(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// The feed is read from the source tree, so the titles, dates, icons and the count of two expected
// below are tied to that file: whoever edits its entries has to edit the expectations too.
std::string FeedFile() { return ReadFile(testpaths::SourceDir() / "content/notifications/feed.json"); }

// One entry with every field; `extra` is spliced in last, so it overrides a field.
std::string OneEntry(const std::string& extra) {
    // Without `extra` this is a valid entry for 3 April 2027, 10:05. With `"day": 31` the object
    // holds "day" twice, 3 and then 31, and the later one counts, which makes it 31 April. The
    // comma is added only when there is something to splice in, since JSON allows none before the
    // closing brace.
    return R"({"notifications": [{"titleENG": "T", "contentENG": "C", "smallIcon": "", "largeIcon": "",
              "day": 3, "month": 4, "year": 2027, "hours": 10, "minutes": 5)" +
           (extra.empty() ? std::string() : ", " + extra) + "}]}";
}

// The language tables and the feed's two hooks are static and outlive a test, so they are put back
// around each one.
class Notifications : public test::EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        zot::Localization::Empty();
        // One notification is scheduled in advance, so that a test can tell a schedule that was
        // replaced from one that was left alone. Its channel is registered before it is scheduled.
        earlier.channel = Feed::kChannelId;
        earlier.title = "earlier";
        earlier.fireTime = {2030, 1, 1, 8, 0, 0};
        scheduler.RegisterChannel(Feed::Channel());
        ASSERT_GT(scheduler.Schedule(earlier), 0);
    }
    void TearDown() override {
        // The hooks may point at this fixture's scheduler and at a lambda holding references to a
        // test's locals. They are cleared here, before those objects are gone, so that no later
        // test calls through them.
        Feed::fetcher = nullptr;
        Feed::scheduler = nullptr;
        zot::Localization::Empty();
        EngineFixture::TearDown();
    }
    eng::Notifications scheduler;
    eng::Notification earlier;
};

TEST_F(Notifications, FeedEntriesBecomeNotificationsInTheTextLanguage) {
    // The hun row expects the same words as the eng row: it covers a language for which the
    // English text stands in.
    struct Case {
        const char* lang;
        const char* title;
        const char* text;
    } cases[] = {{"ita", "Torneo", "Stasera alle 21"},
                 {"ger", "Turnier", "Heute um 21 Uhr"},
                 {"eng", "Tournament", "Tonight at 9 pm"},
                 {"hun", "Tournament", "Tonight at 9 pm"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        // Each language gets its own scheduler, seeded with the earlier notification. Two entries
        // afterwards mean it was replaced; had the feed been added to it, there would be three.
        eng::Notifications to;
        to.RegisterChannel(Feed::Channel());
        to.Schedule(earlier);
        // The entry with a 30 February is left out; the others keep their order.
        ASSERT_EQ(Feed::Apply(FeedFile(), c.lang, to), 2);
        ASSERT_EQ(to.scheduled().size(), 2u) << "what was scheduled before is replaced";
        const eng::Notification& first = to.scheduled()[0].notification;
        EXPECT_EQ(first.title, c.title);
        EXPECT_EQ(first.text, c.text);
        EXPECT_EQ(first.channel, "default_channel");
        EXPECT_EQ(first.smallIcon, "zot_small");
        EXPECT_EQ(first.largeIcon, "zot_large");
        // 2028 is a leap year, so 29 February is a real date and has to pass the same check that
        // drops the 30th.
        EXPECT_EQ(first.fireTime, (eng::CalendarTime{2028, 2, 29, 21, 0, 0}));
        const eng::Notification& second = to.scheduled()[1].notification;
        EXPECT_EQ(second.smallIcon, "zot_large") << "named icons are kept when we ship them";
        EXPECT_EQ(second.largeIcon, "zot_small");
        EXPECT_EQ(second.fireTime, (eng::CalendarTime{2027, 12, 1, 9, 30, 0}));
    }
    ASSERT_EQ(scheduler.channels().size(), 1u);
    const eng::NotificationChannel& ch = scheduler.channels()[0];
    EXPECT_EQ(ch.name, "Default Channel");
    EXPECT_EQ(ch.description, "For Generic notifications");
    EXPECT_EQ(ch.importance, 3);
    EXPECT_FALSE(ch.canBypassDnd || ch.canShowBadge || ch.enableLights || ch.enableVibration);
}

TEST_F(Notifications, EntriesWithBadFieldsAreSkippedAndLogged) {
    struct Case {
        const char* what;
        std::string extra;
    } cases[] = {
        {"31 April", R"("day": 31)"},
        {"hour 24", R"("hours": 24)"},
        {"missing minutes", R"("minutes": null)"},
        {"fractional day", R"("day": 3.5)"},
        {"huge year", R"("year": 99999999999)"},
        {"title not a text", R"("titleENG": 7)"},
        {"icon we do not ship", R"("smallIcon": "../../etc/passwd")"},
        {"icon url", R"("largeIcon": "https://example.invalid/x.png")"},
        {"control characters", R"("titleENG": "a\u0007b")"},
        {"overlong content", "\"contentENG\": \"" + std::string(5000, 'x') + "\""},
        {"no text at all", R"("titleENG": "", "contentENG": "")"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The log is emptied for each case, because the count below must be 1 for this entry
        // alone; otherwise the second case would already find two lines.
        warnings.clear();
        eng::Notifications to;
        // 0 means that the feed was read but no entry survived, whereas a feed refused as a whole
        // gives -1.
        EXPECT_EQ(Feed::Apply(OneEntry(c.extra), "eng", to), 0);
        EXPECT_TRUE(to.scheduled().empty());
        EXPECT_EQ(CountLogged("entry 0 skipped"), 1);
    }
    // The same entry without the fault goes through.
    eng::Notifications to;
    // This is the control for the cases above: the base entry is accepted, so each 0 came from the
    // spliced field alone.
    EXPECT_EQ(Feed::Apply(OneEntry(""), "eng", to), 1);
}

TEST_F(Notifications, MalformedFeedsScheduleNothingAndKeepWhatWasThere) {
    const std::string cases[] = {
        "",                                                                      // empty body
        "not json",                                                              //
        "{\"notifications\": [",                                                 // cut short
        "[]",                                                                    // not an object
        "{\"notes\": []}",                                                       // no list
        "{\"notifications\": {\"a\": 1}}",                                       // not a list
        "{\"notifications\": null}",                                             //
        std::string(100000, '['),                                                // deep and too big
        "{\"notifications\": [" + std::string(Feed::kMaxBodyBytes, ' ') + "]}",  // over the size cap
        [] {                                                                     // too many entries
            // The loop runs to kMaxEntries inclusive, which makes one entry more than allowed. The
            // expected -1 shows that the whole feed is refused, and not its empty entries skipped
            // one by one, which would give 0.
            std::string s = "{\"notifications\": [";
            for (std::size_t i = 0; i <= Feed::kMaxEntries; ++i) s += (i ? ",{}" : "{}");
            return s + "]}";
        }(),
    };
    for (const std::string& text : cases) {
        SCOPED_TRACE(text.substr(0, 40));
        // The cases share one scheduler that is not reset between them, so the earlier
        // notification has to survive every refusal in turn.
        EXPECT_EQ(Feed::Apply(text, "eng", scheduler), -1);
        ASSERT_EQ(scheduler.scheduled().size(), 1u);
        EXPECT_EQ(scheduler.scheduled()[0].notification.title, "earlier");
    }
    // A well-formed feed without entries does replace them, with nothing.
    EXPECT_EQ(Feed::Apply("{\"notifications\": []}", "eng", scheduler), 0);
    EXPECT_TRUE(scheduler.scheduled().empty());
}

TEST_F(Notifications, TheComponentFetchesTheFeedAddressOnceAndSchedules) {
    // SetUp emptied the tables, so an Italian dictionary without sentences is loaded before the
    // language is chosen. The component is given no language here; the Italian title below shows
    // that it takes the one in use.
    ASSERT_TRUE(zot::Localization::LoadDictionary("ita", "<LocalizationDictionary/>"));
    ASSERT_TRUE(zot::Localization::SetLanguage("ita"));
    std::vector<std::string> asked;
    // Returning true stands for a finished download with its text in `body`. The addresses are
    // collected so that three steps can be shown to ask once and not once a frame.
    Feed::fetcher = [&](const std::string& url, std::string& body, std::string&) {
        asked.push_back(url);
        body = FeedFile();
        return true;
    };
    Feed::scheduler = &scheduler;
    auto* feed = eng::GameObject::Create("Push")->AddComponent<Feed>();
    feed->host = "news.zot.test";
    Step(3);
    EXPECT_EQ(asked, (std::vector<std::string>{"https://news.zot.test/zotnotifications/zotnotifications.json"}));
    ASSERT_EQ(scheduler.scheduled().size(), 2u);
    EXPECT_EQ(scheduler.scheduled()[0].notification.title, "Torneo");
    EXPECT_EQ(CountLogged("Notification file found!"), 1);

    // A failed download is logged and leaves the schedule alone.
    Feed::fetcher = [](const std::string&, std::string&, std::string& error) {
        // The first component is still in the world during these steps. A single logged error
        // therefore also shows that it does not ask again.
        error = "HTTP 503";
        return false;
    };
    eng::GameObject::Create("Push2")->AddComponent<Feed>()->host = "news.zot.test";
    Step(3);
    EXPECT_EQ(scheduler.scheduled().size(), 2u);
    EXPECT_EQ(CountLogged("HTTP 503"), 1);
}

TEST(MobileScreen, LetterboxKeepsSixteenByNine) {
    struct Case {
        float w, h;
        eng::Rect want;
    } cases[] = {
        {1024, 768, {0, 0.125f, 1, 0.75f}},          // 4:3: bars above and below
        {2000, 1000, {0.055555f, 0, 0.888889f, 1}},  // 2:1: bars left and right
        {1920, 1080, {0, 0, 1, 1}},                  // 16:9: no bars
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w / c.h);
        const eng::Rect r = zot::MobileAspectRatioAdapter::LetterboxRect(c.w, c.h);
        EXPECT_NEAR(r.x, c.want.x, 1e-5f);
        EXPECT_NEAR(r.y, c.want.y, 1e-5f);
        EXPECT_NEAR(r.width, c.want.width, 1e-5f);
        EXPECT_NEAR(r.height, c.want.height, 1e-5f);
    }
    // The menu zoom stops growing past 1.95:1.
    EXPECT_NEAR(zot::FixMenuByAspectRatio::ZoomFactor(2000, 1000), 1.7777f / 1.95f, 1e-5f);
    // At 2:1 the divisor above is held at 1.95, giving about 0.912 instead of 0.889. Here 16:9 is
    // under that limit and is used as it is; the result is about 0.99996, and the tolerance is
    // tight enough to tell it from 1.
    EXPECT_NEAR(zot::FixMenuByAspectRatio::ZoomFactor(1600, 900), 1.7777f / (16.0f / 9.0f), 1e-5f);
}

TEST(MobileScreen, CampaignBannerDatesAreExclusive) {
    using K = zot::EnableOnKickstarter;
    // Both ends are tested one second apart: midnight of 16 September is still outside and the
    // next second inside, while the last second of October is inside and the midnight after it
    // outside.
    EXPECT_FALSE(K::InCampaign({2021, 9, 16, 0, 0, 0}));
    EXPECT_TRUE(K::InCampaign({2021, 9, 16, 0, 0, 1}));
    EXPECT_TRUE(K::InCampaign({2021, 10, 31, 23, 59, 59}));
    EXPECT_FALSE(K::InCampaign({2021, 11, 1, 0, 0, 0}));
}

}  // namespace

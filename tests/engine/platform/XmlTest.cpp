// Settings documents through the XML helpers: the written shape, round trips, tolerant reading and
// refusal of hostile or broken text.
#include "engine/platform/Xml.h"

#include "PlatformTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using eng::XmlDoc;
using eng::XmlReader;
using eng::XmlWriter;
using platformtest::LogRecorder;

// A document shaped like the progress one: attributes, a repeated list with a wrapped list inside each
// entry, a null string, repeated flags with attribute + text, floats.
struct Checkpoint {
    int id = 0;
    bool unlocked = false;
    std::string name = "TR_START";
};
struct Level {
    std::string id;
    // Without a value no attribute is written at all, and reading leaves the field empty; this
    // keeps null apart from an empty string.
    std::optional<std::string> nextLevelID;
    bool unlocked = false;
    // A float here and a double for the volume, because the two need different numbers of digits
    // to survive as text.
    float bestTime = 0.0f;
    std::vector<Checkpoint> checkpoints;
};
struct Flag {
    std::string id;
    bool value = false;
};
struct Progress {
    int version = 1;
    std::string lastPlayed = "LEVEL_1";
    std::vector<Level> levels;
    bool firstPlay = true;
    double volume = 0.8;
    std::vector<Flag> flags;
    std::vector<std::string> names;

    // The writer is taken by value, so the temporary from doc.writer() can be passed, and what it
    // writes still lands in the document. The order of the calls is the order in the text, which
    // the written-shape test compares.
    void Write(XmlWriter w) const {
        w.WriteAttribute("version", version);
        w.WriteAttribute("LastPlayedLevel", lastPlayed);
        // Repeated entries sit directly under the parent, side by side with its other elements,
        // while the wrapped list inside each one gets a <Checkpoints> element of its own.
        w.WriteRepeated("Level", levels, [](XmlWriter& lw, const Level& l) {
            lw.WriteAttribute("ID", l.id);
            lw.WriteAttribute("nextLevelID", l.nextLevelID);
            lw.WriteAttribute("unlocked", l.unlocked);
            lw.Write("BestTime", l.bestTime);
            lw.WriteWrapped("Checkpoints", "LevelCheckpoint", l.checkpoints, [](XmlWriter& cw, const Checkpoint& c) {
                cw.WriteAttribute("ID", c.id);
                cw.WriteAttribute("unlocked", c.unlocked);
                cw.WriteAttribute("name", c.name);
            });
        });
        w.Write("FirstPlay", firstPlay);
        w.Write("Volume", volume);
        w.WriteRepeated("Flag", flags, [](XmlWriter& fw, const Flag& f) {
            fw.WriteAttribute("ID", f.id);
            // The flag's value becomes the text of its element, next to the ID attribute: <Flag
            // ID="NO_HITS_1">true</Flag>.
            fw.SetText(f.value);
        });
        w.WriteWrapped("Names", "string", names);
    }
    // Names and nesting have to match Write exactly. A value that is missing or unreadable leaves
    // its field as it was, so the fields' starting values act as the defaults.
    void Read(const XmlReader& r) {
        r.ReadAttribute("version", version);
        r.ReadAttribute("LastPlayedLevel", lastPlayed);
        r.ReadRepeated("Level", levels, [](const XmlReader& lr, Level& l) {
            lr.ReadAttribute("ID", l.id);
            lr.ReadAttribute("nextLevelID", l.nextLevelID);
            lr.ReadAttribute("unlocked", l.unlocked);
            lr.Read("BestTime", l.bestTime);
            lr.ReadWrapped("Checkpoints", "LevelCheckpoint", l.checkpoints, [](const XmlReader& cr, Checkpoint& c) {
                cr.ReadAttribute("ID", c.id);
                cr.ReadAttribute("unlocked", c.unlocked);
                cr.ReadAttribute("name", c.name);
            });
        });
        r.Read("FirstPlay", firstPlay);
        r.Read("Volume", volume);
        r.ReadRepeated("Flag", flags, [](const XmlReader& fr, Flag& f) {
            fr.ReadAttribute("ID", f.id);
            // The success of ReadText is handed back to ReadRepeated, whereas the callbacks for
            // levels and checkpoints return nothing.
            return fr.ReadText(f.value);
        });
        r.ReadWrapped("Names", "string", names);
    }
};

Progress SampleProgress() {
    Progress p;
    // Progress's own fields all get something other than their defaults, version 7 and not 1 for
    // instance, so a field that Read skipped would show up in the round trip.
    p.version = 7;
    p.lastPlayed = "LEVEL_2";
    p.firstPlay = false;
    p.volume = 0.1 + 0.2;  // 0.30000000000000004: needs all its digits
    // One third has no exact binary form, and the second checkpoint's name holds the characters
    // that markup would otherwise claim.
    Level a{
        "LEVEL_1", std::string("LEVEL_2"), true, 1.0f / 3.0f, {{0, true, "TR_START"}, {1, false, "TR_MID & <end>"}}};
    // This level has the null case, a float small enough to be written with an exponent, and a
    // name whose CR, LF and tab need character references inside an attribute.
    Level b{"LEVEL_2", std::nullopt, false, 1e-7f, {{2, false, "two\r\nlines\tand tab"}}};
    p.levels = {a, b};
    p.flags = {{"NO_HITS_1", true}, {"NO_HITS_2", false}};
    // Spaces at the ends, an empty string and one made of spaces alone are the texts an XML reader
    // easily trims or drops.
    p.names = {"Ann", "  spaced  ", "", "quote\"apos'", "   ", "tab\tend"};
    return p;
}

TEST(Xml, WrittenShapeHasDeclarationNamespacesAndFieldOrder) {
    XmlDoc doc = XmlDoc::Create("GameConfig");
    SampleProgress().Write(doc.writer());
    const std::string text = doc.ToString();
    // The label says utf-16 although the text is a plain byte string; a later test shows that
    // reading ignores the label. CR, LF and tab are written as references because a parser turns
    // raw ones in an attribute into spaces. 0.33333334 is the shortest text that gives the same
    // float back.
    const std::string head =
        "<?xml version=\"1.0\" encoding=\"utf-16\"?>\n"
        "<GameConfig xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" "
        "xmlns:xsd=\"http://www.w3.org/2001/XMLSchema\" version=\"7\" LastPlayedLevel=\"LEVEL_2\">\n"
        "  <Level ID=\"LEVEL_1\" nextLevelID=\"LEVEL_2\" unlocked=\"true\">\n"
        "    <BestTime>0.33333334</BestTime>\n"
        "    <Checkpoints>\n"
        "      <LevelCheckpoint ID=\"0\" unlocked=\"true\" name=\"TR_START\" />\n"
        "      <LevelCheckpoint ID=\"1\" unlocked=\"false\" name=\"TR_MID &amp; &lt;end>\" />\n"
        "    </Checkpoints>\n"
        "  </Level>\n"
        "  <Level ID=\"LEVEL_2\" unlocked=\"false\">\n"  // the null nextLevelID is left out
        "    <BestTime>1e-07</BestTime>\n"
        "    <Checkpoints>\n"
        "      <LevelCheckpoint ID=\"2\" unlocked=\"false\" name=\"two&#13;&#10;lines&#09;and tab\" />\n"
        "    </Checkpoints>\n"
        "  </Level>\n"
        "  <FirstPlay>false</FirstPlay>\n"
        "  <Volume>0.30000000000000004</Volume>\n"
        "  <Flag ID=\"NO_HITS_1\">true</Flag>\n"
        "  <Flag ID=\"NO_HITS_2\">false</Flag>\n"
        "  <Names>\n"
        "    <string>Ann</string>\n"
        "    <string>  spaced  </string>\n"
        "    <string />\n";
    // Only the start is compared, up to the third name; the remaining names are left to the round
    // trip.
    EXPECT_EQ(text.substr(0, head.size()), head);
}

TEST(Xml, RoundTripKeepsEveryValueExactly) {
    const Progress original = SampleProgress();
    XmlDoc doc = XmlDoc::Create("GameConfig");
    original.Write(doc.writer());

    // The second argument is the root name the document must have; with another root the result is
    // empty.
    auto parsed = XmlDoc::Parse(doc.ToString(), "GameConfig");
    ASSERT_TRUE(parsed);
    Progress back;
    back.Read(parsed->reader());
    EXPECT_EQ(back.version, 7);
    EXPECT_EQ(back.lastPlayed, "LEVEL_2");
    EXPECT_FALSE(back.firstPlay);
    // Exact equality is meant here: the written digits have to lead back to the same double, not
    // to one close by.
    EXPECT_EQ(back.volume, original.volume);
    ASSERT_EQ(back.levels.size(), 2u);
    EXPECT_EQ(back.levels[0].nextLevelID, std::optional<std::string>("LEVEL_2"));
    // The attribute was left out on writing, so the field has to come back as no value and not as
    // an empty string.
    EXPECT_EQ(back.levels[1].nextLevelID, std::nullopt);
    EXPECT_EQ(back.levels[0].bestTime, original.levels[0].bestTime);
    EXPECT_EQ(back.levels[1].bestTime, original.levels[1].bestTime);
    ASSERT_EQ(back.levels[0].checkpoints.size(), 2u);
    EXPECT_EQ(back.levels[0].checkpoints[1].name, "TR_MID & <end>");
    EXPECT_TRUE(back.levels[0].checkpoints[0].unlocked);
    ASSERT_EQ(back.levels[1].checkpoints.size(), 1u);
    EXPECT_EQ(back.levels[1].checkpoints[0].name, original.levels[1].checkpoints[0].name);
    ASSERT_EQ(back.flags.size(), 2u);
    EXPECT_EQ(back.flags[0].id, "NO_HITS_1");
    EXPECT_TRUE(back.flags[0].value);
    EXPECT_EQ(back.names, original.names);
}

TEST(Xml, LineEndsInElementTextReadAsXmlSaysAttributesKeepThem) {
    // XML parsers turn CR LF and lone CR in element text into LF; attributes escape CR on write and keep it.
    XmlDoc doc = XmlDoc::Create("Doc");
    doc.writer().Write("Text", "a\r\nb\rc");
    // The attribute is added after a child element and still belongs to the start tag, so
    // attributes need not be written first.
    doc.writer().WriteAttribute("attr", "a\r\nb");
    auto back = XmlDoc::Parse(doc.ToString());
    ASSERT_TRUE(back);
    // CR LF becomes a single LF and not two, and the lone CR becomes one as well.
    EXPECT_EQ(back->reader().Get("Text", ""), "a\nb\nc");
    EXPECT_EQ(back->reader().GetAttribute("attr", ""), "a\r\nb");
}

TEST(Xml, FloatTextsAreShortestRoundTripAndClassicLocale) {
    // The list covers negative zero, numbers without a finite binary form, and both ends of the
    // range: the smallest denormal and the largest finite double.
    const double doubles[] = {0.0,
                              -0.0,
                              1.0,
                              0.1,
                              1.0 / 3.0,
                              123456789.125,
                              1e300,
                              -2.5e-300,
                              std::numeric_limits<double>::denorm_min(),
                              std::numeric_limits<double>::max()};
    for (double v : doubles) {
        std::string text = eng::FormatXmlValue(v);
        // A comma would mean that the decimal sign or digit grouping of some locale had got into
        // the file.
        EXPECT_EQ(text.find(','), std::string::npos) << text;
        // The start value is none of the tested numbers, so a parser that reported success without
        // storing anything would be caught.
        double back = 42.0;
        ASSERT_TRUE(eng::ParseXmlValue(text, back)) << text;
        EXPECT_EQ(back, v) << text;
        // 0.0 == -0.0 is true, so equality alone would miss a lost minus sign.
        EXPECT_EQ(std::signbit(back), std::signbit(v)) << text;
    }
    // 16777217 is one more than 2 to the power 24 and becomes 16777216 as a float; the last two
    // are the largest float and the smallest denormal.
    const float floats[] = {0.1f, 1.0f / 3.0f, 16777217.0f, 3.4028235e38f, 1e-45f};
    for (float v : floats) {
        float back = 0;
        ASSERT_TRUE(eng::ParseXmlValue(eng::FormatXmlValue(v), back));
        EXPECT_EQ(back, v);
    }
    // Widened to double first, this would print as 0.10000000149011612, so the float needs
    // formatting of its own.
    EXPECT_EQ(eng::FormatXmlValue(0.1f), "0.1");
    EXPECT_EQ(eng::FormatXmlValue(2.0), "2");
    // INF, -INF and NaN are the spellings of XML Schema, not those the C library prints.
    EXPECT_EQ(eng::FormatXmlValue(std::numeric_limits<float>::infinity()), "INF");
    EXPECT_EQ(eng::FormatXmlValue(-std::numeric_limits<double>::infinity()), "-INF");
    EXPECT_EQ(eng::FormatXmlValue(std::numeric_limits<double>::quiet_NaN()), "NaN");
}

TEST(Xml, ValueTextsAcceptedAndRefusedOnRead) {
    struct IntCase {
        const char* text;
        bool ok;
        int value;
    };
    // Space around the number and one leading plus are allowed. 99999999999 is above the int limit
    // of 2147483647 and is refused, neither wrapped nor clamped. +-1 catches a parser that strips
    // the plus and then accepts what is left.
    for (IntCase c : {IntCase{"42", true, 42},
                      {" -7\n", true, -7},
                      {"+5", true, 5},
                      {"", false, 0},
                      {"4x", false, 0},
                      {"1.5", false, 0},
                      {"99999999999", false, 0},
                      {"+-1", false, 0},
                      {"0x10", false, 0}}) {
        int v = 0;
        EXPECT_EQ(eng::ParseXmlValue(c.text, v), c.ok) << c.text;
        // The value is checked for the refused texts too: the variable must still be 0 after a
        // failure.
        EXPECT_EQ(v, c.value) << c.text;
    }
    struct BoolCase {
        const char* text;
        bool ok;
        bool value;
    };
    // XML Schema allows just true, false, 1 and 0, in lower case; space around them is accepted.
    for (BoolCase c : {BoolCase{"true", true, true},
                       {"false", true, false},
                       {"1", true, true},
                       {"0", true, false},
                       {" true ", true, true},
                       {"True", false, false},
                       {"yes", false, false},
                       {"", false, false}}) {
        bool v = false;
        EXPECT_EQ(eng::ParseXmlValue(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    struct FloatCase {
        const char* text;
        bool ok;
        double value;
    };
    // 1,5 is refused as a whole and not read as 1, and 1e999 is refused because it overflows, not
    // turned into infinity. Hexadecimal is not accepted either.
    for (FloatCase c : {FloatCase{"1.5", true, 1.5},
                        {"+2.5", true, 2.5},
                        {"1E+20", true, 1e20},
                        {"-3e-2", true, -0.03},
                        {" 7 ", true, 7.0},
                        {"1,5", false, 0.0},
                        {"", false, 0.0},
                        {"1.5.2", false, 0.0},
                        {"0x1p3", false, 0.0},
                        {"1e999", false, 0.0}}) {
        double v = 0.0;
        EXPECT_EQ(eng::ParseXmlValue(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.value) << c.text;
    }
    double special = 0.0;
    EXPECT_TRUE(eng::ParseXmlValue("-INF", special));
    // These two sit outside the table because NaN never equals itself and so cannot be compared
    // with an expected value.
    EXPECT_TRUE(std::isinf(special) && special < 0);
    EXPECT_TRUE(eng::ParseXmlValue("NaN", special));
    EXPECT_TRUE(std::isnan(special));
}

TEST(Xml, MissingAndUnreadableValuesKeepDefaultsAndUnknownOnesAreIgnored) {
    LogRecorder log;
    auto doc = XmlDoc::Parse(
        "<GameConfig version=\"2\" Unknown=\"x\">"
        "<FirstPlay>perhaps</FirstPlay>"
        "<Mystery><Deep>1</Deep></Mystery>"
        "<Volume>0.25</Volume>"
        "</GameConfig>",
        "GameConfig");
    ASSERT_TRUE(doc);
    // Reading starts from the sample and not from a fresh Progress, so a field that was kept can
    // be told from one reset to its default.
    Progress p = SampleProgress();
    const Progress before = p;
    p.Read(doc->reader());
    EXPECT_EQ(p.version, 2);
    EXPECT_EQ(p.lastPlayed, before.lastPlayed);
    EXPECT_EQ(p.levels.size(), before.levels.size());  // no <Level> at all: the list is left alone
    EXPECT_EQ(p.names, before.names);                  // no <Names> wrapper either
    EXPECT_FALSE(p.firstPlay);                         // "perhaps" is not a boolean: default kept
    EXPECT_EQ(p.volume, 0.25);
    // Only the unreadable boolean is worth a warning; missing values and unknown elements pass in
    // silence.
    EXPECT_EQ(log.Count(eng::LogType::Warning), 1);

    // Reads through a missing element are harmless all the way down.
    XmlReader nowhere = doc->reader().Child("Nope").Child("Deeper");
    EXPECT_FALSE(nowhere.valid());
    EXPECT_EQ(nowhere.Get("X", 5), 5);
    EXPECT_EQ(nowhere.GetAttribute("Y", "dflt"), "dflt");
    EXPECT_EQ(doc->reader().Get("Volume", 1.0), 0.25);
}

TEST(Xml, ByteOrderMarkAndEncodingLabelDoNotMatter) {
    // The first three bytes are the UTF-8 byte order mark. The text after it is UTF-8 as well,
    // whatever its declaration says.
    auto doc = XmlDoc::Parse(
        "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"utf-16\"?><Options><Name>\xC3\xA9t\xC3\xA9</Name></Options>");
    ASSERT_TRUE(doc);
    EXPECT_EQ(doc->reader().Get("Name", ""), "\xC3\xA9t\xC3\xA9");
    auto latin =
        XmlDoc::Parse("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><Options><Name>\xC3\xA9</Name></Options>");
    ASSERT_TRUE(latin);
    // If the Latin-1 label were obeyed, C3 and A9 would count as two characters and come back as
    // four bytes; they have to stay the two bytes of one character.
    EXPECT_EQ(latin->reader().Get("Name", ""), "\xC3\xA9");
}

TEST(Xml, HostileOrBrokenTextGivesAnEmptyResultAndOneError) {
    struct Case {
        const char* name;
        std::string text;
    };
    // A doctype is refused whatever it contains, even one that declares no entity. A reference is
    // accepted only if it is predefined or names a character that exists.
    const Case cases[] = {
        {"external entity",
         "<?xml version=\"1.0\"?><!DOCTYPE r [<!ENTITY xxe SYSTEM \"file:///etc/passwd\">]><r>&xxe;</r>"},
        {"entity expansion", "<!DOCTYPE r [<!ENTITY a \"aaaa\"><!ENTITY b \"&a;&a;&a;\">]><r>&b;</r>"},
        {"bare doctype", "<!DOCTYPE Options SYSTEM \"options.dtd\"><Options/>"},
        {"undefined entity without doctype", "<Options><Name>&xxe;</Name></Options>"},
        {"undefined entity in attribute", "<Options name=\"&foo;\"/>"},
        {"stray ampersand", "<Options><Name>R&D</Name></Options>"},
        {"unclosed element", "<Options><Name>x</Options>"},
        {"truncated", "<Options version=\"3\"><Langu"},
        {"two roots", "<A/><B/>"},
        {"text only", "just words"},
        {"empty", ""},
        {"whitespace", "  \n "},
        {"wrong root", "<KeyboardRemap/>"},
        {"second root", "<Options/><Options/>"},
        {"duplicate attribute", "<Options version=\"1\" version=\"2\"/>"},
        {"duplicate attribute deeper", "<Options><Name a=\"1\" b=\"2\" a=\"3\"/></Options>"},
        // Comment and CDATA openers inside attribute values open nothing, so they hide no reference.
        {"comment opener in attribute", "<Options a=\"<!--\"><Name>&xxe;</Name><b c=\"-->\"/></Options>"},
        {"cdata opener in attribute", "<Options a=\"<![CDATA[\"><Name>&xxe;</Name><b c=\"]]>\"/></Options>"},
        {"character reference to nothing", "<Options><Name>&#0;</Name></Options>"},
        {"character reference past unicode", "<Options><Name>&#x110000;</Name></Options>"},
    };
    for (const Case& c : cases) {
        // A new recorder for each case starts the count at zero, so one error is demanded of every
        // text separately.
        LogRecorder log;
        EXPECT_FALSE(XmlDoc::Parse(c.text, "Options")) << c.name;
        EXPECT_EQ(log.Count(eng::LogType::Error), 1) << c.name;
        EXPECT_FALSE(log.Contains("passwd")) << c.name;  // the text itself is never logged
    }
    // What looks like markup inside comments and CDATA is only text, and predefined and character
    // references are fine.
    auto fine = XmlDoc::Parse(
        "<!-- <!DOCTYPE x> & --><Options><Name><![CDATA[<!ENTITY & stuff>]]></Name>"
        "<Other>&amp;&lt;&gt;&quot;&apos;&#65;&#x42;</Other></Options>",
        "Options");
    ASSERT_TRUE(fine);
    // Inside CDATA neither the entity declaration nor the bare ampersand means anything, so both
    // come back letter for letter.
    EXPECT_EQ(fine->reader().Get("Name", ""), "<!ENTITY & stuff>");
    // The last two are the same kind of reference in both bases: decimal 65 is A, and hexadecimal
    // 42, which is 66, is B.
    EXPECT_EQ(fine->reader().Get("Other", ""), "&<>\"'AB");
    // Text that looks like markup in an attribute stays text, and references there are decoded.
    auto attr = XmlDoc::Parse("<Options a=\"&lt;!DOCTYPE x&gt; &#xE9;\" b=\"<!-- x\"/>", "Options");
    ASSERT_TRUE(attr);
    // The reference E9 is a code point and not a byte, so it is decoded to the two UTF-8 bytes C3
    // A9.
    EXPECT_EQ(attr->reader().attribute("a"), "<!DOCTYPE x> \xC3\xA9");
    EXPECT_EQ(attr->reader().attribute("b"), "<!-- x");
}

TEST(Xml, DeepNestingDoesNotCrash) {
    LogRecorder log;
    std::string text;
    for (int i = 0; i < 100000; ++i) text += "<a>";
    // Opening tags take 300000 characters and closing tags 400000, so the later cut at 700000 / 2
    // + 1 = 350001 falls after 12500 closing tags and a lone opening bracket.
    for (int i = 0; i < 100000; ++i) text += "</a>";
    // At 100000 levels, code that called itself once per level could run out of stack, both in
    // parsing and when the document is destroyed.
    auto doc = XmlDoc::Parse(text);
    ASSERT_TRUE(doc);
    XmlReader r = doc->reader();
    // Each step replaces the reader by its child; 1000 levels are enough to show that the tree was
    // really built.
    for (int i = 0; i < 1000; ++i) r = r.Child("a");
    EXPECT_TRUE(r.valid());
    // Cut off in the middle it is just malformed.
    EXPECT_FALSE(XmlDoc::Parse(text.substr(0, text.size() / 2 + 1)));
}

}  // namespace

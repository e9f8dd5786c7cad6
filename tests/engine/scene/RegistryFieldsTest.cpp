// Registry and fields beyond loading: creation by name with the flowchart's prefix fallback, type tests
// across levels, fields by name, value forms, scene event argument modes.
#include <gtest/gtest.h>

#include "SceneTestSupport.h"
#include "engine/core/SceneEvent.h"
#include "engine/core/World.h"

using namespace eng;
using scenetest::Probe;
using scenetest::Receiver;

namespace {

// Checks class lookup, by-name field access and scene events against small tables and hand-made
// objects. Three empty classes, each deriving from the one before, are registered during static
// initialisation and serve the creation and type tests; the field tests work on a Probe and the
// event tests on a Receiver that records each call it gets as a string. Most tables give every row
// a fresh object or a cleared record, so rows don't depend on their order. The event tests go from
// calls added in code to calls read from JSON, whose targets are filled in later.
struct Node : Reflected {};
struct MoveNode : Node {};
struct BookedMove : MoveNode {};
// The lambda runs while this file's globals are initialised, so the names exist before a test body
// asks for them. The second template argument names the parent, which is what lets IsA climb from
// ST_MOVETO to ST_Node.
const bool kNodes = [] {
    Register<Node>("ST_Node");
    Register<MoveNode, Node>("ST_MOVETO");
    Register<BookedMove, MoveNode>("ZFC.ST_MOVETO_BOOKED_SLOT");
    return true;
}();

class RegistryFields : public scenetest::SceneTest {};

TEST_F(RegistryFields, CreateByNameWithPrefixFallbackAndTypeTests) {
    struct Case {
        const char* name;
        const char* created;  // class created, nullptr for none
    };
    // Only the prefixed name is registered for the booked move, so the bare one is found through
    // "ZFC." alone. The lower-case row shows that matching is exact, with no case folding.
    const Case cases[] = {{"ST_MOVETO", "ST_MOVETO"},
                          {"ST_MOVETO_BOOKED_SLOT", "ZFC.ST_MOVETO_BOOKED_SLOT"},
                          {"ZFC.ST_MOVETO_BOOKED_SLOT", "ZFC.ST_MOVETO_BOOKED_SLOT"},
                          {"st_moveto", nullptr},
                          {"Nothing", nullptr}};
    for (const Case& c : cases) {
        // The empty prefix has to be in the list: it lets a name match as written. With "ZFC."
        // alone, ST_MOVETO would be looked up as ZFC.ST_MOVETO and the full name would get its
        // prefix twice.
        std::unique_ptr<Node> n = Registry::CreateWithPrefixes<Node>(c.name, {"", "ZFC."});
        if (!c.created) {
            EXPECT_EQ(n, nullptr) << c.name;
            continue;
        }
        ASSERT_NE(n, nullptr) << c.name;
        // The pointer is a Node in every row, so this also shows that TypeName reports the class
        // actually created and not the static type.
        EXPECT_EQ(Registry::TypeName(*n), c.created);
    }
    BookedMove b;
    EXPECT_TRUE(Registry::IsA(b, "ST_Node"));
    EXPECT_TRUE(Registry::IsA(b, "ST_MOVETO"));
    EXPECT_TRUE(Registry::IsA(b, "ZFC.ST_MOVETO_BOOKED_SLOT"));
    MoveNode m;
    EXPECT_FALSE(Registry::IsA(m, "ZFC.ST_MOVETO_BOOKED_SLOT"));
    // A name nobody registered is simply not a match; the query answers false.
    EXPECT_FALSE(Registry::IsA(m, "Unregistered"));
    // Engine classes sit under "Component".
    Probe p;
    EXPECT_TRUE(Registry::IsA(p, "Component"));
}

TEST_F(RegistryFields, FieldsByNameInOrderWithTypedAccess) {
    const ClassInfo* cls = Registry::Find("ST_Probe");
    ASSERT_NE(cls, nullptr);
    auto fields = Fields(*cls);
    // An assertion that stops the test, because indexing a shorter list below would read past its
    // end.
    ASSERT_GE(fields.size(), 3u);
    EXPECT_EQ(fields[0]->name, "speed");
    EXPECT_EQ(fields[1]->name, "count");

    Probe p;
    // The view is bound to this one object: Set through it changes p.speed itself, as the direct
    // read of the member confirms.
    FieldView speed = FieldOf(p, "speed");
    ASSERT_TRUE(speed);
    EXPECT_TRUE(speed.Set(3.5f));
    EXPECT_FLOAT_EQ(p.speed, 3.5f);
    EXPECT_EQ(speed.Get<float>(), 3.5f);
    EXPECT_FALSE(speed.Set(3));  // wrong type: refused, untouched
    // Reading with the wrong type gives an empty optional, not a converted number. FromJson is
    // looser: it takes 3.0 for an int field.
    EXPECT_FALSE(speed.Get<int>().has_value());
    EXPECT_FALSE(FieldOf(p, "missing"));
    EXPECT_EQ(FieldOf(p, "count").ToJson(), Json(0));
}

TEST_F(RegistryFields, ValueFormsTable) {
    struct Case {
        const char* field;
        const char* json;
        bool ok;
    };
    // Whole numbers pass for ints however they are written (3.0 yes, 3.5 no), enum names must
    // match in case, and a colour needs at least three channels. An offset may give fewer than its
    // two numbers but not more. At the limits, 4294967296 is 2^32 and would wrap to 0 in 32 bits,
    // while 3e38 still lies below the largest float, about 3.4e38.
    const Case cases[] = {
        {"count", "3", true},
        {"count", "3.0", true},
        {"count", "3.5", false},
        {"count", "\"3\"", false},
        {"open", "true", true},
        {"open", "1", true},
        {"open", "\"yes\"", false},
        {"facing", "\"LEFT\"", true},
        {"facing", "\"Left\"", false},
        {"facing", "-1", true},
        {"tint", "\"#00FF00\"", true},
        {"tint", "[0, 1, 0]", true},
        {"tint", "[0, 1]", false},
        {"tint", "\"green\"", false},
        {"rot", "[0, 0, 90]", true},
        {"rot", "[0, 0, 0.7071068, 0.7071068]", true},
        {"offset", "[1]", true},
        {"offset", "[1, 2, 3]", false},
        {"numbers", "[1, 2]", true},
        {"numbers", "[1, \"x\"]", false},
        {"flags", "[true, false]", true},
        {"flags", "[true, \"x\"]", false},
        {"curve", "[[0, 1], [2, 3]]", true},
        {"curve", "{\"keys\": 3}", false},
        {"gradient", "{\"mode\": \"Fixed\"}", true},
        {"gradient", "{\"mode\": \"Odd\"}", false},
        // Numbers the field cannot hold are bad values, not wrapped or overflowed ones.
        {"count", "4294967296", false},
        {"count", "-2147483649", false},
        {"count", "-2147483648", true},
        {"speed", "1e300", false},
        {"speed", "-1e39", false},
        {"speed", "3e38", true},
    };
    for (const Case& c : cases) {
        Probe p;
        EXPECT_EQ(FieldOf(p, c.field).FromJson(Json::parse(c.json)), c.ok) << c.field << " = " << c.json;
    }
    Probe p;
    // Three numbers are read as Euler angles in degrees, hence 90 back on z; the tolerance allows
    // for the trip through a quaternion.
    ASSERT_TRUE(FieldOf(p, "rot").FromJson(Json::parse("[0, 0, 90]")));
    EXPECT_NEAR(p.rot.eulerAngles().z, 90.0f, 1e-3f);
    ASSERT_TRUE(FieldOf(p, "tint").FromJson(Json::parse("\"#00FF0080\"")));
    EXPECT_FLOAT_EQ(p.tint.g, 1.0f);
    EXPECT_EQ(EnumName(scenetest::Facing::LEFT), "LEFT");
    // Saved and loaded again, a value survives (copies rely on it).
    p.curve = Curve::Linear(0, 0, 2, 4);
    Probe q;
    // The line runs from (0, 0) to (2, 4), a slope of 2, so at time 1 the reloaded curve must give
    // 2.
    ASSERT_TRUE(FieldOf(q, "curve").FromJson(FieldOf(p, "curve").ToJson()));
    EXPECT_FLOAT_EQ(q.curve.Evaluate(1.0f), 2.0f);
    ASSERT_TRUE(FieldOf(q, "facing").FromJson(FieldOf(p, "facing").ToJson()));
}

TEST_F(RegistryFields, SceneEventArgumentModes) {
    World::CreateScene("Test");
    GameObject* go = GameObject::Create("Target");
    auto* r = go->AddComponent<Receiver>();
    GameObject* mark = GameObject::Create("Mark");
    struct Case {
        const char* method;
        EventArgMode mode;
        ArgValue constant;
        const char* expected;
    };
    // The constant is left empty for Dynamic, which passes on the event's own argument: Raise(7)
    // gives "int 7". In the last row Mark has no Receiver, and the method is still called, with
    // nothing in place of the component.
    const Case cases[] = {
        {"Ping", EventArgMode::None, {}, "Ping"},
        {"TakeInt", EventArgMode::Int, 3, "int 3"},
        {"TakeFloat", EventArgMode::Float, 1.5f, "float 1.500000"},
        {"TakeBool", EventArgMode::Bool, true, "bool true"},
        {"TakeString", EventArgMode::String, std::string("MENU"), "string MENU"},
        {"TakeObject", EventArgMode::Object, Ref<Object>(mark), "object Mark"},
        {"TakeInt", EventArgMode::Dynamic, {}, "int 7"},
        // Content names an object by its path: a method wanting a component gets the object's, and the
        // other way round.
        {"TakeReceiver", EventArgMode::Object, Ref<Object>(go), "receiver Target"},
        {"TakeObject", EventArgMode::Object, Ref<Object>(r), "object Target"},
        {"TakeReceiver", EventArgMode::Object, Ref<Object>(mark), "receiver none"},
    };
    for (const Case& c : cases) {
        // One receiver serves the whole table, so its record is emptied for each row; the event is
        // new each time and holds a single call.
        r->got.clear();
        SceneEvent<int> e;
        e.AddPersistentCall(r, c.method, c.mode, c.constant);
        e.Raise(7);
        EXPECT_EQ(r->got, (std::vector<std::string>{c.expected})) << c.method;
    }

    // Persistent calls first, then listeners in add order; a target given as the object reaches its
    // components; a dead target is skipped with a warning and the rest still runs.
    std::vector<std::string> order;
    GameObject* doomed = GameObject::Create("Doomed");
    auto* dr = doomed->AddComponent<Receiver>();
    SceneEvent<int> e;
    e.AddPersistentCall(dr, "Ping");
    e.AddPersistentCall(go, "TakeInt", EventArgMode::Dynamic);
    // Both listeners write to a list declared before the event, so it outlives them. This token is
    // kept because Remove needs it later.
    const EventToken t1 = e.Add([&](int v) { order.push_back("first " + std::to_string(v)); });
    e.Add([&](int) { order.push_back("second"); });
    // From here dr points to a destroyed component and must not be used. The event still holds the
    // call and has to notice on its own that the target is gone.
    DestroyImmediate(doomed);
    // Drops the "receiver none" left by the last table row, which would otherwise fail the exact
    // comparison below.
    r->got.clear();
    e.Raise(5);
    EXPECT_EQ(r->got, (std::vector<std::string>{"int 5"}));
    EXPECT_EQ(order, (std::vector<std::string>{"first 5", "second"}));
    EXPECT_EQ(CountLogged("its target is missing"), 1);
    e.Remove(t1);
    order.clear();
    e.Raise(1);
    EXPECT_EQ(order, (std::vector<std::string>{"second"}));

    // GameObject methods on an object target.
    SceneEvent<> hide;
    // SetActive belongs to the object itself, so the call must be found there and not among its
    // components.
    hide.AddPersistentCall(mark, "SetActive", EventArgMode::Bool, false);
    hide.Raise();
    EXPECT_FALSE(mark->activeSelf());
}

TEST_F(RegistryFields, SceneEventFromContentResolvesTargetsAndRejectsBadModes) {
    World::CreateScene("Test");
    GameObject* go = GameObject::Create("Target");
    auto* r = go->AddComponent<Receiver>();
    SceneEvent<> e;
    LoadContext ctx;
    EXPECT_FALSE(e.LoadCalls(Json::parse(R"([{"target": "/Target", "method": "Ping", "arg": "sideways"}])"), ctx));
    // Empties whatever the refused load may have queued, so the count of one below belongs to the
    // second load alone.
    ctx.pending.clear();
    ASSERT_TRUE(e.LoadCalls(
        Json::parse(
            R"([{"target": "/Target", "component": "ST_Receiver", "method": "TakeString", "arg": "string", "value": "hi"}])"),
        ctx));
    ASSERT_EQ(ctx.pending.size(), 1u);
    // Loading only records that a target is wanted. The test plays the loader's part by handing
    // over the object, and this must come before Raise, or the call would have no target.
    EXPECT_TRUE(ctx.pending[0].assign(go, nullptr));
    e.Raise();
    EXPECT_EQ(r->got, (std::vector<std::string>{"string hi"}));
}

}  // namespace

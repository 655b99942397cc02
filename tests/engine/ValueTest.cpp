/*
 * Checks how values are shown as text, read from and written to JSON and converted between types,
 * and that an enum's names and numbers agree.
 */
#include "engine/core/Value.hpp"
#include "engine/core/Enum.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace vantor;

namespace demo {
// Numbers follow the order of the names from 0, so ON_LOW is 1 and ON_HIGH is 2; inserting a name
// shifts those after it.
VANTOR_ENUM(Mode, OFF, ON_LOW, ON_HIGH)
}

TEST(Value, DisplayStringsMatchTheDebugOverlay) {
    struct Case {
        Value v;
        const char* text;
    } cases[] = {
        {true, "True"},
        {false, "False"},
        {Value{}, "Null"},
        {Vec2{960, 540}, "(960, 540)"},
        {Vec2{1.5, -2}, "(1.5, -2)"},
        {3, "3"},
        {0.25, "0.25"},
        {"Flame", "Flame"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.v.toDisplayString(), c.text);
}

TEST(Value, JsonRoundTripKeepsPointsAndLists) {
    auto j = nlohmann::json::parse(R"([[1,2],[1,2,3],"x",null,true,2.5])");
    Value v = Value::fromJson(j);
    ASSERT_TRUE(v.isList());
    EXPECT_TRUE(v.asList()[0].isPoint());
    EXPECT_TRUE(v.asList()[1].isList());
    // A list of exactly two numbers became a point with real coordinates, so it comes back as 1.0
    // and 2.0; the three integers stay integers.
    EXPECT_EQ(v.toJson().dump(), R"([[1.0,2.0],[1,2,3],"x",null,true,2.5])");
}

TEST(Value, CoercionAcceptsOnlyLosslessConversions) {
    EXPECT_TRUE(coerce(Value(3), ValueType::Real).has_value());
    EXPECT_TRUE(coerce(Value(3.0), ValueType::Int).has_value());
    // 3.0 fits an integer exactly, but 3.5 would lose its half.
    EXPECT_FALSE(coerce(Value(3.5), ValueType::Int).has_value());
    EXPECT_FALSE(coerce(Value("3"), ValueType::Int).has_value());
    EXPECT_FALSE(coerce(Value(1), ValueType::Bool).has_value());
    EXPECT_EQ(coerce(Value(ValueList{1, 2}), ValueType::Point)->asPoint(), (Vec2{1, 2}));
}

TEST(Enum, NamesAndNumbersComeFromOneTable) {
    const auto& t = vantorEnumTable(demo::Mode{});
    EXPECT_EQ(t.typeName, "Mode");
    EXPECT_EQ(t.find("ON_HIGH"), 2);
    EXPECT_EQ(t.nameOf(1), "ON_LOW");
    // Names are matched by case, and an unknown one gives an empty result.
    EXPECT_FALSE(t.find("on_high").has_value());
    EXPECT_EQ(t.list(), "OFF, ON_LOW, ON_HIGH");
}

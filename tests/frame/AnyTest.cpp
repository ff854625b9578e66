/*
 * Checks how the type-erased Any stores, copies, assigns, casts and orders its values, and what
 * runtime_type tells of a type. Many checks go past Any to its holder, the object that keeps the
 * value and answers for its type; the two helpers below do so for storage and order. The tests
 * share no state.
 */
#include <Nvx/RuntimeType.h>
#include <NvxHost/model/FillRecords.h>

#include <unordered_set>

#include "HostTest.h"

namespace {

// An inline holder lies at the very start of the box, so the two addresses are equal; one
// allocated elsewhere has another address.
bool IsInline(const Any& box) { return static_cast<const void*>(box.GetHolder()) == &box; }

bool Less(const Any& a, const Any& b) { return a.GetHolder()->Less(*b.GetHolder()); }

TEST(TypedValue, SmallValuesAndStringsAreInlineInEveryCopy) {
    for (const Any& box : {Any(true), Any(1.5), Any(HbxFillType::Hatch), Any(NvxStringT(L"text"))}) {
        Any copy = box;
        EXPECT_TRUE(IsInline(copy));
        EXPECT_EQ(Any(std::move(copy)), box);
    }
    const Any rect(RECT{1, 2, 3, 4});
    Any copy = rect;
    EXPECT_FALSE(IsInline(copy));
    any_cast<RECT>(copy).left = 9;
    EXPECT_EQ(any_cast<RECT>(rect).left, 1);
}

TEST(TypedValue, AssignmentKeepsTheHolderOfTheSameTypeAndReplacesAnother) {
    Any box(RECT{});
    const auto* holder = box.GetHolder();
    const Any other(RECT{1, 2, 3, 4});
    box = other;
    EXPECT_EQ(box.GetHolder(), holder);
    EXPECT_EQ(box, other);

    box = NvxStringT(L"text");
    EXPECT_EQ(any_cast<NvxStringT>(box), L"text");
    const Any empty;
    box = empty;
    EXPECT_EQ(box.GetType(), typeid(Any::null_holder_type));
}

TEST(TypedValue, AFailedCopyLeavesTheOldValue) {
    // It can be moved, so a box can be made from a temporary, but copying throws. The box assigned
    // to holds an int, so a new holder has to be copied before the old one may go.
    struct Uncopyable {
        Uncopyable() = default;
        Uncopyable(Uncopyable&&) = default;
        Uncopyable(const Uncopyable&) { throw std::bad_alloc(); }
        Uncopyable& operator=(const Uncopyable&) = default;
    };
    const Any source{Uncopyable()};
    Any box(7);
    EXPECT_THROW(box = source, std::bad_alloc);
    EXPECT_EQ(any_cast<int>(box), 7);
}

TEST(TypedValue, OnlyTheExactTypeIsCast) {
    EXPECT_THROW(any_cast<int>(Any(1U)), std::bad_cast);
    EXPECT_THROW(any_cast<int>(Any()), std::bad_cast);
    EXPECT_EQ(NvxUtils::any_cast_or(Any(1U), 5), 5);
    EXPECT_EQ(NvxUtils::any_cast_or(Any(1), 5), 1);
}

TEST(TypedValue, ComparesByTypeAndValue) {
    EXPECT_EQ(Any(), Any());
    EXPECT_NE(Any(), Any(0));
    EXPECT_NE(Any(0), Any(0U));
    EXPECT_TRUE(Less(Any(-1), Any(1)));
    EXPECT_TRUE(Less(Any(std::vector{false, true}), Any(std::vector{true})));
    // On a little-endian machine 256 starts with the byte 0 and 1 with the byte 1, so 256 comes
    // first.
    EXPECT_TRUE(Less(Any(RECT{256}), Any(RECT{1}))) << "rectangles compare as bytes";

    const Any fountain{HBX_FOUNTAINFILL()};
    const Any turned(HBX_FOUNTAINFILL{.angle = 1});
    EXPECT_EQ(fountain, Any(HBX_FOUNTAINFILL()));
    EXPECT_NE(fountain, turned);
    // Neither is less although they are unequal, so Less alone can't tell equality here.
    EXPECT_FALSE(Less(fountain, turned) || Less(turned, fountain));

    const GUID a = GUID::Generate();
    const GUID b = GUID::Generate();
    EXPECT_EQ(Any(std::unordered_set{a, b}), Any(std::unordered_set{b, GUID(a.ToString())}));
}

TEST(TypedValue, EnumerationsAreZeroExtended) {
    EXPECT_EQ(Any(HbxFillType::Hatch).GetHolder()->GetEnumValue(), 12U);
    // Sign extension to 64 bits would set the upper half as well.
    EXPECT_EQ(Any(HbxFountainFillSpreadMethod{-1}).GetHolder()->GetEnumValue(), 0xFFFFFFFFU);
    EXPECT_TRUE(Any(HbxFillType::None).GetHolder()->IsEnum());
    EXPECT_FALSE(Any(12).GetHolder()->IsEnum());
    // 0 is also what a value of another type answers, so IsEnum has to tell the two apart.
    EXPECT_EQ(Any(12).GetHolder()->GetEnumValue(), 0U);
}

TEST(RuntimeType, TellsConstAndFunctionTypesFromValues) {
    const auto& value = runtime_type<double>::Get();
    const auto& constant = runtime_type<const double>::Get();
    const auto& getter = runtime_type<double (*)()>::Get();

    EXPECT_TRUE(constant.IsConst() && !value.IsConst() && !getter.IsConst());
    EXPECT_TRUE(getter.IsFunction() && !value.IsFunction() && !runtime_type<IDataContext*>::Get().IsFunction());
    EXPECT_TRUE(constant.IsNotSameType(value) && value.IsNotSameType(constant) && getter.IsNotSameType(value));
    EXPECT_EQ(&constant.GetNonConstType(), &value);
    EXPECT_TRUE(value.IsSameType(runtime_type<double>()));
}

}  // namespace

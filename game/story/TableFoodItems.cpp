/*
 * Builds the dishes from one base: each constructor passes an image name, then sets texts and
 * depth through Describe and, for some dishes, swaps in an animation through Animate. Whether a
 * dish is visible is not decided here; ShownBy only names a story flag, which the table has to
 * read. A dish that does not override it falls back to the flag for the finished table.
 */
#include "game/story/TableFoodItems.h"

#include <memory>

#include "adventure/objects/EItemPlacement.h"
#include "adventure/objects/EItemStackable.h"
#include "engine/graphics/JexAnimation.h"
#include "game/story/StoryFlag.h"

namespace Brollo {

namespace {
// The room-object default depth, from which each dish stands a little forward.
constexpr float RoomObjectDepth = 0.55f;
}  // namespace

TableFoodItem::TableFoodItem(const std::string& imageName) : InteractableEntity(imageName), imageName(imageName) {
    SetVerticalStackable(Questrel::EItemStackable::Bottom);
    SetCollisionPriority(0.8f);
}

// The pie relies on this default, being the one dish here without an override.
std::string_view TableFoodItem::ShownBy() const { return StoryFlag::TableIsSet; }

void TableFoodItem::Describe(const std::string& name, const std::string& lookAt, float depthOffset) {
    SetName(name);
    SetLookAtString(lookAt);
    // A larger offset gives a smaller depth: the pie at 0.01 ends at 0.54 and the yams at 0.08 end
    // at 0.47. The ham and the mashed potatoes share 0.06 and so the same 0.49.
    SetDepth(RoomObjectDepth - depthOffset);
}

void TableFoodItem::Animate(const std::string& sequence) {
    // Uses the member copy of the image name, which is already set when a derived constructor's
    // body calls this. An empty sequence leaves the animation as it was constructed.
    auto animation = std::make_shared<Jexora::JexAnimation>(imageName);
    SetAnimation(animation);
    if (!sequence.empty()) animation->PlaySequence(sequence);
}

// clang-format off
CranberrySauceFoodItem::CranberrySauceFoodItem() : TableFoodItem("CranberrySauce") { Describe("Cranberry Sauce", "Perfectly shaped!\nStraight from the can.", 0.02f); }
GravyFoodItem::GravyFoodItem() : TableFoodItem("Gravy") { Describe("Brollo Gravy", "Gotta have gravy!", 0.03f); Animate("Full"); }
GreenBeansFoodItem::GreenBeansFoodItem() : TableFoodItem("GreenBeans") { Describe("Green Bean Casserole", "Mushy green beans, complete\nwith fried onions on top.", 0.04f); }
JelloSaladFoodItem::JelloSaladFoodItem() : TableFoodItem("JelloSalad") { Describe("Jello Salad", "Lime jello, coconut and marshmallows.\nMy kind of green salad!", 0.05f); }
MashedPotatoesFoodItem::MashedPotatoesFoodItem() : TableFoodItem("MashedPotatoes") { Describe("Mashed Potatoes", "Mashed potatoes - my favorite!", 0.06f); Animate(); }
SlicedHamFoodItem::SlicedHamFoodItem() : TableFoodItem("SlicedHam") { Describe("Sliced Ham", "Smokey and delicious.", 0.06f); }
BrolloFoodItem::BrolloFoodItem() : TableFoodItem("Brollo") { Describe("Roast Brollo", "Mmmm... I'm hungry.", 0.07f); Animate("Fancy"); }
YamsFoodItem::YamsFoodItem() : TableFoodItem("Yams") { Describe("Candied Yams", "Topped with marshmallows!", 0.08f); Animate("WithSpoon"); }

std::string_view CranberrySauceFoodItem::ShownBy() const { return StoryFlag::CranberrySauceOnTable; }
std::string_view GravyFoodItem::ShownBy() const { return StoryFlag::GravyOnTable; }
std::string_view GreenBeansFoodItem::ShownBy() const { return StoryFlag::GreenBeansOnTable; }
std::string_view JelloSaladFoodItem::ShownBy() const { return StoryFlag::JelloSaladOnTable; }
std::string_view MashedPotatoesFoodItem::ShownBy() const { return StoryFlag::MashedPotatoesOnTable; }
std::string_view SlicedHamFoodItem::ShownBy() const { return StoryFlag::SlicedHamOnTable; }
std::string_view BrolloFoodItem::ShownBy() const { return StoryFlag::BrolloOnTable; }
std::string_view YamsFoodItem::ShownBy() const { return StoryFlag::YamsOnTable; }
// clang-format on

PumpkinPieFoodItem::PumpkinPieFoodItem() : TableFoodItem("PumpkinPie") {
    // Registers this pie so that other code can reach it through Instance; the other dishes have
    // no such handle.
    Instance = this;
    Describe("Pumpkin Pie", "With whipped cream\non top, of course.", 0.01f);
    SetVerticalPlacement(Questrel::EItemPlacement::Wall);
}

}  // namespace Brollo

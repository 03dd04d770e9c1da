/*
 * Gives each item here its image, name and look-at line, mostly through one shared helper. The
 * items hold no behaviour of their own: Potatoes and Oven recognise some of them by class or by
 * short name, so those two are the places to check before changing a class or a name.
 */
#include "game/food/PlainFoodItems.h"

#include <memory>
#include <string>

#include "engine/graphics/JexAnimation.h"

namespace Brollo {

using Questrel::InventoryItem;

namespace {

// Leaving out the pickup text stores an empty string in InitialPickupText.
void Describe(InventoryItem& item, const std::string& name, const std::string& lookAt,
              const std::string& pickupText = {}) {
    item.SetName(name);
    item.SetLookAtString(lookAt);
    item.InitialPickupText = pickupText;
}

}  // namespace

Bread::Bread() : InventoryItem("Bread") {
    Describe(*this, "Loaf of Bread", "Boring, fluffy bread.\nPerfect for brollo stuffing!");
}

Butter::Butter() {
    SetAnimation(std::make_shared<Jexora::JexAnimation>("Butter"));
    Describe(*this, "Butter", "Mmm, butter makes things\ntaste special.",
             "I'll just borrow this butter.\nThat's what neighbors are for, right?");
}

Milk::Milk() : InventoryItem("Milk") {
    Describe(*this, "Carton of Milk", "Not just for drinking.\nYou can cook with it too!");
    // Potatoes matches its ingredients by exact short name. "Carton of Milk" would be refused
    // there, while "Milk" is accepted.
    SetShortName("Milk");
}

Salt::Salt() : InventoryItem("Salt") {
    Describe(*this, "Salt", "A little salt makes\neverything taste better.", "Salt in the attic??\nBeats me...");
}

// Potatoes finds the masher by its class, so this wording can change without affecting the
// mashing.
Masher::Masher() : InventoryItem("Masher") { Describe(*this, "Potato Masher", "Yep, it is a potato masher..."); }

CranberrySauce::CranberrySauce() : InventoryItem("CranberrySauce") {
    Describe(*this, "Cranberry Sauce", "Perfectly shaped!\nStraight from the can.",
             "I'm sure this is for Thanksgiving dinner.\nNice and jiggle-y!");
}

// The stove's timer and its "cooked and ready" line depend on this class being inside, not on the
// text set here.
GreenBeans::GreenBeans() : InventoryItem("GreenBeans") {
    Describe(*this, "Green Bean Casserole", "Mushy green beans, complete\nwith fried onions on top.");
}

JelloSalad::JelloSalad() : InventoryItem("JelloSalad") {
    Describe(*this, "Jello Salad", "Lime jello, coconut and marshmallows.\nMy kind of green salad!",
             "Always important to have a\n\"green salad\" on the table...!");
}

SlicedHam::SlicedHam() : InventoryItem("SlicedHam") { Describe(*this, "Sliced Ham", "Smokey and delicious."); }

PumpkinPie::PumpkinPie() : InventoryItem("PumpkinPie") {
    Describe(*this, "Pumpkin Pie", "With whipped cream\non top, of course.");
}

}  // namespace Brollo

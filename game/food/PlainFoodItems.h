/*
 * Declares simple items that can be carried, and jars and a pumpkin that are plain scene objects.
 * The classes add no members beyond a constructor, yet separate types are needed because other
 * code tells some of them apart with dynamic_cast.
 */
#pragma once
// The food and decoration that only fix an image, names and lines.
#include "adventure/items/InventoryItem.h"
#include "adventure/objects/SimpleObjects.h"

namespace Brollo {

class Bread : public Questrel::InventoryItem {
public:
    Bread();
};

class Butter : public Questrel::InventoryItem {
public:
    Butter();
};

/// Called "Milk" where a short name is used.
class Milk : public Questrel::InventoryItem {
public:
    Milk();
};

class Salt : public Questrel::InventoryItem {
public:
    Salt();
};

// Using this on the potato pot mashes the potatoes once they hold three ingredients, and the pot
// then takes it from the player.
class Masher : public Questrel::InventoryItem {
public:
    Masher();
};

class CranberrySauce : public Questrel::InventoryItem {
public:
    CranberrySauce();
};

// Oven::IsCookingGreenBeans looks for exactly this type.
class GreenBeans : public Questrel::InventoryItem {
public:
    GreenBeans();
};

class JelloSalad : public Questrel::InventoryItem {
public:
    JelloSalad();
};

class SlicedHam : public Questrel::InventoryItem {
public:
    SlicedHam();
};

class PumpkinPie : public Questrel::InventoryItem {
public:
    PumpkinPie();
};

// The jars pass only an image name to the stackable base and carry no text.
class JarFlour : public Questrel::SimpleStackable {
public:
    JarFlour() : SimpleStackable("JarFlour") {}
};

class JarRice : public Questrel::SimpleStackable {
public:
    JarRice() : SimpleStackable("JarRice") {}
};

class JarSugar : public Questrel::SimpleStackable {
public:
    JarSugar() : SimpleStackable("JarSugar") {}
};

class Pumpkin : public Questrel::SimpleObject {
public:
    Pumpkin() : SimpleObject("Pumpkin") {}
};

}  // namespace Brollo

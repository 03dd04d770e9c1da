#pragma once
// The dishes shown on the dining table: sprites laid out with the dining room, which the table
// shows or hides by the story flags.
#include <string>
#include <string_view>

#include "adventure/objects/InteractableEntity.h"
#include "adventure/state/WorldInstance.h"

namespace Brollo {

/// A dish standing on the table.
class TableFoodItem : public Questrel::InteractableEntity {
public:
    explicit TableFoodItem(const std::string& imageName);
    /// The flag that shows it; the pie and any other dish show once the table is set.
    virtual std::string_view ShownBy() const;

protected:
    /// Name, look text and depth below the room-object default.
    void Describe(const std::string& name, const std::string& lookAt, float depthOffset);
    /// Shows the image as an animation, playing the sequence or, when none is named, the default.
    void Animate(const std::string& sequence = {});

private:
    std::string imageName;
};

class CranberrySauceFoodItem : public TableFoodItem {
public:
    CranberrySauceFoodItem();
    std::string_view ShownBy() const override;
};

class GravyFoodItem : public TableFoodItem {
public:
    GravyFoodItem();
    std::string_view ShownBy() const override;
};

class GreenBeansFoodItem : public TableFoodItem {
public:
    GreenBeansFoodItem();
    std::string_view ShownBy() const override;
};

class JelloSaladFoodItem : public TableFoodItem {
public:
    JelloSaladFoodItem();
    std::string_view ShownBy() const override;
};

class MashedPotatoesFoodItem : public TableFoodItem {
public:
    MashedPotatoesFoodItem();
    std::string_view ShownBy() const override;
};

class SlicedHamFoodItem : public TableFoodItem {
public:
    SlicedHamFoodItem();
    std::string_view ShownBy() const override;
};

class BrolloFoodItem : public TableFoodItem {
public:
    BrolloFoodItem();
    std::string_view ShownBy() const override;
};

class YamsFoodItem : public TableFoodItem {
public:
    YamsFoodItem();
    std::string_view ShownBy() const override;
};

/// Hangs on the wall until the night scene takes it to the kitchen.
class PumpkinPieFoodItem : public TableFoodItem {
public:
    static inline Questrel::WorldInstance<PumpkinPieFoodItem> Instance;
    PumpkinPieFoodItem();
};

}  // namespace Brollo

#pragma once

// What a sheet is drawn from. Only shapes and text, so that a sheet can be shown whatever else failed to load.

#include "engine/display/Group.h"
#include "engine/display/Shapes.h"
#include "engine/display/Text.h"

namespace device::look {

inline constexpr auto kInk = engine::Color::hex(0x47231a);
inline constexpr auto kPaper = engine::Color::hex(0xfff4dc);
inline constexpr auto kRice = engine::Color::hex(0xfffdf6);
inline constexpr auto kHinoki = engine::Color::hex(0xf6d79c);
inline constexpr auto kHoney = engine::Color::hex(0xe2a558);
inline constexpr auto kCedar = engine::Color::hex(0xb06a36);
inline constexpr auto kWalnut = engine::Color::hex(0x6b3a24);
inline constexpr auto kVermilion = engine::Color::hex(0xe04632);
inline constexpr auto kMatcha = engine::Color::hex(0x7cbb3f);
inline constexpr auto kGold = engine::Color::hex(0xffc733);

inline constexpr char kFont[] = "RocknRoll One";

/// Paper in a wooden frame, around the group's origin.
void addBoard(engine::Group& parent, engine::Vec2 size);

/// A red ribbon with a title, around a point.
void addRibbon(engine::Group& parent, engine::Vec2 center, const std::string& title, double maxWidth);

/// A hollow in the paper, for a quote or a list.
engine::Rectangle& addPlate(engine::Group& parent, engine::Box box);

/// A glossy pill that sinks while it is pressed. It answers through `onTap`.
class PillButton : public engine::Fluent<PillButton, engine::Group> {
public:
  PillButton(engine::Stage& stage, const std::string& label, engine::Vec2 size, engine::Color color);

protected:
  bool forgivesDrag() const override { return true; }
};

/// A label with a box that each tap ticks or clears.
class ChoiceRow : public engine::Fluent<ChoiceRow, engine::Group> {
public:
  ChoiceRow(engine::Stage& stage, const std::string& label, engine::Vec2 size, bool isPicked);

  bool isPicked() const { return tick_.isVisible; }

  engine::Signal<> toggled;

private:
  engine::Group& tick_;
};

}  // namespace device::look

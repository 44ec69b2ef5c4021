#pragma once

// The engine's display vocabulary, under the short names that views are written in.

#include "engine/Stage.h"
#include "engine/display/Shapes.h"
#include "engine/display/Sprite.h"
#include "engine/widgets/Button.h"

namespace game {

namespace anchor = engine::anchor;

using engine::Align;
using engine::Box;
using engine::Button;
using engine::Circle;
using engine::Color;
using engine::DisplayObject;
using engine::Ease;
using engine::Fill;
using engine::Frame;
using engine::Group;
using engine::Image;
using engine::ImageSheet;
using engine::kBlack;
using engine::kWhite;
using engine::Millis;
using engine::Rectangle;
using engine::Ref;
using engine::Sprite;
using engine::Text;
using engine::Vec2;

}  // namespace game

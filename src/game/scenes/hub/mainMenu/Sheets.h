#pragma once

namespace game {

// The atlases that only the hub draws from.

inline constexpr char kButtonsSheet[] = "mainMenu/mainMenu_buttons";
inline constexpr char kStagesSheet[] = "mainMenu/mainMenu_stages";
inline constexpr char kInviteSheet[] = "invite/invite_ui";

}  // namespace game

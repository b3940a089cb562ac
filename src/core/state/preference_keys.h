#pragma once

/// The keys of the preference store that `ServerConfig` and `Constants` do not name.
namespace PreferenceKeys {

inline constexpr auto team_name = "team_name";
inline constexpr auto UserId = "UserId";
inline constexpr auto UserName = "UserName";
inline constexpr auto user_Image = "user_Image";
inline constexpr auto PlayerData = "PlayerData";
inline constexpr auto isSocial = "isSocial";
inline constexpr auto AppleUserId = "AppleUserId";
inline constexpr auto branch_install = "branch_install";
inline constexpr auto refercode_id = "refercode_id";
inline constexpr auto IsNewUser = "IsNewUser";
/// The id of the sign-in whose token the key store holds; see `core::KeptToken`.
inline constexpr auto TokenOwner = "TokenOwner";
/// 1 means muted.
inline constexpr auto Sound_ON_OFF = "Sound_ON_OFF";
inline constexpr auto Home_Sound_ON_OFF = "Home_Sound_ON_OFF";

} // namespace PreferenceKeys

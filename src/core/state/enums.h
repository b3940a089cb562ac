#pragma once

namespace core {

enum class LogInMode { None, Google, Facebook, Email, Mobile, Apple };
enum class OTP_Verify { register_, forgetPassword };

enum class Matches { Upcoming, Live, Complete };
enum class Team { Create, Edit };
/// What follows a saved team.
enum class CreateTeam { JoinCreateTeam, SwitchTeam, None };
/// Why the team picker is open.
enum class Switch_Join { switch_Team, Join_Contest };

/// Which screen opened the key purchase, and which the deposit.
enum class KeyBuy { none, keyPanel, contestPanel, homePanel, contestjoinPanel };
enum class addcash { none, contestPanel, keyPanel, homePanel, walletPanel, contestjoinPanel };

/// Which screen opened the KYC hub, and which the mobile and e-mail forms.
enum class VerifyAccountScreen { myBalance, more };
enum class KYCMobile { none, KYCPANEL, PROFILE };
enum class KYCEmail { none, KYCPANEL, PROFILE };
enum class Verify { mobile, email };

/// The server's sport ids.
inline constexpr int cricketId = 1;
inline constexpr int kabaddiId = 3;

enum class KeyGroup { Bronze, Silver, Gold };

constexpr KeyGroup keyGroupOf(int level)
{
    return level >= 10 ? KeyGroup::Gold : level >= 5 ? KeyGroup::Silver : KeyGroup::Bronze;
}

} // namespace core

#pragma once

#include "http/router.h"

// Each of these is defined beside its handlers.
namespace sandbox {

// accounts/
void addSignInRoutes(Router& router);
void addProfileRoutes(Router& router);
void addGamingControlRoutes(Router& router);
void addReferralRoutes(Router& router);

// kyc/
void addContactRoutes(Router& router);
void addKycRoutes(Router& router);

// money/
void addCashRoutes(Router& router);
void addTaxRoutes(Router& router);

// ladder/
void addLadderRoutes(Router& router);
void addKeyShopRoutes(Router& router);
void addHistoryRoutes(Router& router);
void addLeaderboardRoutes(Router& router);

// game/
void addMatchRoutes(Router& router);
void addTeamRoutes(Router& router);
void addContestRoutes(Router& router);
void addLiveRoutes(Router& router);
void addComparisonRoutes(Router& router);

// content/
void addHomeRoutes(Router& router);
void addNewsRoutes(Router& router);
void addNotificationRoutes(Router& router);
void addInformationRoutes(Router& router);
void addPictureRoutes(Router& router);
void addReleaseRoutes(Router& router);

// support/
void addTicketRoutes(Router& router);

// outside/
void addGatewayRoutes(Router& router);
void addDigiLockerRoutes(Router& router);
void addOAuthRoutes(Router& router);
void addShortLinkRoutes(Router& router);

// demo/
void addControlRoutes(Router& router);

} // namespace sandbox

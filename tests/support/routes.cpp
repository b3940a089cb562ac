#include "support/routes.h"

std::vector<Route> routes()
{
    return {
        {"SignIn", {"GET app/version", "GET home/common", "POST auth/login"}, [](Journey& user) { user.openAsDemo(); }},
        {"SignUp",
         {"POST auth/register", "POST auth/register/verify/#", "GET home/index", "POST users/save-user-info"},
         [](Journey& user) {
             user.launch();
             user.signUp("9811122233");
         }},
    };
}

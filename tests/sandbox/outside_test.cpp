#include "fixture.h"

#include <QUrlQuery>

class OutsideTest : public SandboxTest {
protected:
    // The verifier and challenge are the example pair of RFC 7636.
    const QString verifier = "dBjftJeZ4CVP-mB92K27uhbUJU1p1r_wW1gFWFOEjXk";
    const QString authorize = "/oauth/authorize?response_type=code&client_id=vornik-sandbox&state=a%26b"
                              "&redirect_uri=http%3A%2F%2F127.0.0.1%3A5000%2F&code_challenge_method=S256"
                              "&code_challenge=E9Melhoa2OwvFrEMTJguCHaoeK1t8URWbuGJSstw-cM";

    QString codeFor(const QString& account)
    {
        const QUrlQuery answer(get(get(authorize).link(account)).location);
        EXPECT_EQ(answer.queryItemValue("state", QUrl::FullyDecoded), "a&b");
        return answer.queryItemValue("code");
    }

    Response exchange(const QString& code, const QString& codeVerifier)
    {
        const QString form = "grant_type=authorization_code&client_id=vornik-sandbox"
                             "&redirect_uri=http%3A%2F%2F127.0.0.1%3A5000%2F&code="
            + code + "&code_verifier=" + codeVerifier;
        return send("POST", "/oauth/token", form.toUtf8());
    }
};

TEST_F(OutsideTest, OAuthGivesTheAccountOnlyToWhoeverHoldsTheVerifier)
{
    EXPECT_EQ(get(QString(authorize).replace("127.0.0.1", "example.com")).httpStatus, 400);
    EXPECT_EQ(get(QString(authorize).replace("S256", "plain")).httpStatus, 400);
    EXPECT_EQ(exchange(codeFor("arjun"), "guess")["error"], "invalid_grant");

    const QString code = codeFor("meera");
    token = code;
    EXPECT_EQ(get("/oauth/userinfo").httpStatus, 401);
    token = exchange(code, verifier)["access_token"].toString();
    EXPECT_EQ(get("/oauth/userinfo")["email"], "meera@example.com");
    EXPECT_EQ(exchange(code, verifier)["error"], "invalid_grant");
}

TEST_F(OutsideTest, AShortLinkReachesTheAppThroughTheLinkProgram)
{
    // The program inherits the sandbox's output, so what it is given can be read there.
    stop();
    start({"--open-link-with", "echo", "--open-link-arg", "--data-dir", "--open-link-arg", "$HOME; a"});
    readLine();

    const Response created = post("/links/",
                                  {{"canonical_identifier", "referral/content/AB12"},
                                   {"title", "<script>"},
                                   {"metadata", QJsonObject{{"referrer_id", "AB12"}}}});
    const QString appLink = "fantasyvornik://open?link=" + created["id"].toString();
    const Response page = get(created["url"].toString() + "?code=AB12");

    EXPECT_EQ(page.link("open-app"), appLink);
    EXPECT_FALSE(page.body.contains("<script>"));
    EXPECT_EQ(readLine(), "--data-dir $HOME; a " + appLink);
    EXPECT_EQ(get(created["url"].toString() + "/parameters")["metadata"]["referrer_id"], "AB12");
    EXPECT_EQ(get("/links/UNKNOWN/parameters").httpStatus, 400);
}

#include "core/state/kept_token.h"
#include "platform/desktop/crash_file.h"
#include "platform/desktop/preference_file.h"
#include "support/journey.h"
#include "support/photos.h"
#include "support/view_search.h"

#include <QDeadlineTimer>
#include <QJSValue>
#include <QQmlEngine>
#include <QTest>

namespace {

class KycJourney : public Journey {
public:
    ~KycJourney() override { quit(); }

    /// Starts the app with its preferences and crash reports in files of its data folder.
    void launchWithFiles()
    {
        const device::Device fakes = phone.on(http);
        launchOn({fakes.system, fakes.keyboard, http, preferenceFile, fakes.credentials, fakes.gallery, fakes.audio,
                  fakes.google, fakes.apple, fakes.push, crashFile, fakes.links, fakes.installer},
                 sandboxBase, sandboxBase);
    }

    /// The photos among what was sent, as the text sent and as the picture's own bytes.
    QList<QByteArray> sentPhotos() const
    {
        QList<QByteArray> photos;
        static const QRegularExpression long_text(R"re([A-Za-z0-9+/=]{2000,})re");
        for (const QByteArray& body : http.bodies) {
            for (auto found = long_text.globalMatch(QString::fromLatin1(body)); found.hasNext();) {
                const QByteArray text = found.next().captured().toLatin1();
                photos.append(text.mid(text.size() / 2, 64));
                const QByteArray picture = QByteArray::fromBase64(text);
                photos.append(picture.mid(picture.size() / 2, 48));
            }
        }
        return photos;
    }

    desktop::PreferenceFile preferenceFile{phone.system.dataFolder() + "/preferences.ini"};
    desktop::CrashFile crashFile{phone.system.dataFolder() + "/crashes.txt"};

    void openHub()
    {
        tap("HomeBottomBar/wallet");
        tap("Button_Verify");
    }

    void awaitReview()
    {
        advanceWorld(31s);
        drag("verifications", {0, 300});
    }

    void verifyContact(const QString& field, const QString& value)
    {
        tap(field + "_Button");
        type(field, value);
        snap("kyc-" + field);
        tap("Send_OTP");
        type("otp", lastOtp());
        snap("kyc-otp");
        tap("Otp_Submit");
        EXPECT_EQ(textOf(field), value);
        advance(2s);
    }

    void reject(const QByteArray& user, const QByteArray& item)
    {
        postToSandbox("sandbox/kyc/reject",
                      R"({"user":")" + user + R"(","item":")" + item
                          + R"(","comment":"The photo is too dark to read."})");
    }

    /// Follows the only link of the web page whose address holds `page`, as a user with a keyboard would: once the
    /// page has the keyboard, Tab takes the focus to the link and Return follows it.
    bool followLinkOn(const QString& page)
    {
        const auto address = [this] {
            const QObject* web = isShown("OpenURLScreen") ? webView() : nullptr;
            return web && !web->property("loading").toBool() ? web->property("url").toString() : QString();
        };
        if (!QTest::qWaitFor([&] { return address().contains(page); }, patienceMs))
            return false;
        webView()->forceActiveFocus();
        const QDeadlineTimer patience(patienceMs);
        while (pageAnswer("document.hasFocus()") != "true") {
            if (patience.hasExpired())
                return false;
        }
        // The browser engine drops the first key that a new view is given, even once its page has the focus, so Tab
        // goes again while the page, asked after each press, has the focus elsewhere than on the link.
        while (pageAnswer("document.activeElement.tagName") != "A") {
            if (patience.hasExpired())
                return false;
            press(Qt::Key_Tab);
        }
        press(Qt::Key_Return);
        return QTest::qWaitFor([&] { return !address().contains(page); }, patienceMs);
    }

private:
    QQuickItem* webView()
    {
        const auto items = view::shownItems(item("OpenURLScreen"));
        const auto found =
            std::ranges::find_if(items, [](auto* each) { return each->inherits("QQuickWebEngineView"); });
        return found == items.end() ? nullptr : *found;
    }

    /// What `script` gives when it runs in the page, once the page has answered; empty if it does not in time.
    QString pageAnswer(const QString& script)
    {
        QQmlEngine& engine = *qmlEngine(webView());
        QQmlEngine::setObjectOwnership(&_answer, QQmlEngine::CppOwnership);
        const QJSValue answerInto = engine.evaluate("(into => answer => { into.objectName = String(answer) })")
                                        .call({engine.newQObject(&_answer)});
        _answer.setObjectName({});
        QMetaObject::invokeMethod(webView(), "runJavaScript", Q_ARG(QString, script), Q_ARG(QJSValue, answerInto));
        return QTest::qWaitFor([this] { return !_answer.objectName().isEmpty(); }, patienceMs) ? _answer.objectName()
                                                                                               : QString();
    }

    /// Where the page puts each answer; a member, since an answer may come after its wait has given up.
    QObject _answer;
};

TEST_F(KycJourney, ANewUserVerifiesEverythingByTheForms)
{
    launchWithFiles();
    signUp("9811122233");
    advance(2s);
    openHub();
    snap("kyc-hub-new");
    verifyContact("email", "meera.nair@example.com");

    tap("adders_Button");
    tap("btn_manual_poup");
    tap("addressContener/1");
    type("userName", "Meera Nair");
    type("addhar_Number", "abc1234567");
    offerPhoto(*this);
    pickPhoto(*this, "Button_UploadAddhar_Fornt");
    drag("topLeft", {60, 40});
    snap("kyc-crop");
    tap("Button_Crop");
    snap("kyc-address");
    addPhoto(*this, "Button_UploadAddhar_Back");
    tap("Button_AddharVerify");

    reject("9811122233", "pan");
    tap("Back_Button");
    openHub();
    advance(2s);
    snap("kyc-hub");
    tap("pan_Button");
    tap("btn_manual_poup");
    EXPECT_EQ(textOf("Message"), "The photo is too dark to read.");
    type("userName", "Meera Nair");
    tap("dob_btn");
    pickDate({1994, 5, 17});
    type("pan_Number", "mnrpn1234k");
    addPhoto(*this, "Button_UploadPan");
    snap("kyc-pan");
    tap("Button_PanVerify");
    awaitReview();

    tap("bank_Button");
    type("userName", "Meera Nair");
    type("account_Number", "123456789012");
    type("ifsc_Code", "rivr0001234");
    type("bank_Name", "River Bank");
    addPhoto(*this, "Button_UploadBankDoccuments");
    snap("kyc-bank");
    tap("Button_BankVerify");
    awaitReview();
    for (int row = 0; row < 5; ++row)
        EXPECT_TRUE(isShown(QString("verifications/%1/verified").arg(row))) << row;
    pressBack();
    EXPECT_TRUE(canTap("Button_Withdrawal"));

    const QByteArray token = core::KeptToken(preferenceFile, phone.credentials).token().toLatin1();
    ASSERT_FALSE(token.isEmpty());
    ASSERT_EQ(sentPhotos().size(), 2 * 4);
    EXPECT_TRUE(QFile::exists(phone.system.dataFolder() + "/preferences.ini"));
    EXPECT_THAT(whereKept(QList<QByteArray>{token, demoPassword, "ABC1234567", "abc1234567", "MNRPN1234K", "mnrpn1234k",
                                            "123456789012"}
                          + otps + sentPhotos()),
                IsEmpty());
}

TEST_F(KycJourney, AGoogleUserAddsAMobileAndVerifiesThroughDigiLocker)
{
    phone.system.webView = QUrl("qrc:/desktop/WebPage.qml");
    phone.google.account = {.email = "arjun@example.com", .name = "Arjun Nair"};
    launch();
    tap("ageValidationSignIn");
    tap("Button_Google");
    type("IF_Set_Team_Name", "Arjun XI");
    tap("Dob_BTn");
    tap("DatePicker/ok");
    choose("state_Dropdown", "Goa");
    tap("Button_SaveTeamName");
    tap("Button_Yes");
    advance(2s);
    openHub();
    verifyContact("mobile", "9822233344");

    tap("adders_Button");
    tap("btn_digi_locker");
    ASSERT_TRUE(followLinkOn("sign-in"));
    ASSERT_TRUE(followLinkOn("consent"));
    ASSERT_TRUE(QTest::qWaitFor([this] { return frontScreen() == "VerifyAccount"; }, patienceMs));
    settle();
    EXPECT_EQ(toastText(), "Your kyc is under process. it will take 1 minute for complete.");
    advance(2s);

    tap("pan_Button");
    snap("kyc-pan-ways");
    tap("btn_digi_locker");
    type("pancard_name", "Arjun Nair");
    type("pancard_number", "arjpn1234k");
    tap("dob");
    pickDate({1994, 5, 17});
    snap("kyc-pan-digilocker");
    tap("btn_submit");
    awaitReview();
    EXPECT_TRUE(isShown("verifications/2/verified"));
    EXPECT_TRUE(isShown("verifications/3/verified"));
}

TEST_F(KycJourney, APartnersUserHasTheirKycTakenOver)
{
    launch();
    signIn("tara@example.com");
    advance(2s);
    openHub();
    tap("adders_Button");
    snap("kyc-address-ways");
    tap("btn_quorlex");
    EXPECT_EQ(textOf("Button_Yes"), "OK");
    tap("Button_Yes");

    EXPECT_EQ(textOf("pan"), "TRMPM7310C");
    tap("bank_Button");
    EXPECT_EQ(frontScreen(), "BankVerification");
}

} // namespace

/*
 * Covers the PAN, address and bank forms of the hub, from typed text and a cropped photo to the
 * JSON body that is sent. The form tests share the hub fixture and read the picture back out of
 * the request, so they check what the server would receive. The last two tests need no app: they
 * call the document rules and the crop geometry directly.
 */
#include "kyc_test.h"

#include "support/view_search.h"
#include "wallet/kyc/kyc_rules.h"
#include "wallet/kyc/photo/cropping.h"

namespace {

const QString panPhoto = "Button_UploadPan";

class DocumentsTest : public KycTest {
public:
    // The default number is in lower case on purpose, as the request must carry ABCDE1234F.
    // Accepting the date picker as it opens gives 2008-03-14.
    void fillPanForm(const QString& number = "abcde1234f")
    {
        tap("pan_Button");
        type("userName", "Asha Rao");
        tap("dob_btn");
        tap("DatePicker/ok");
        type("pan_Number", number);
    }

    ScriptedServer::Exchange typesRequest() { return server.expectGet("users/account/address/get-doc-types"); }
};

// Returns a null image when the text lacks the JPEG data prefix or cannot be decoded, so a wrong
// body fails the size checks of the callers.
QImage pictureIn(const QJsonValue& text)
{
    const QByteArray prefix = "data:image/jpeg;base64,";
    const QByteArray bytes = text.toString().toLatin1();
    return bytes.startsWith(prefix) ? QImage::fromData(QByteArray::fromBase64(bytes.mid(prefix.size())), "JPEG")
                                    : QImage();
}

// JPEG is lossy, so exact colours cannot be expected. The differences of the three channels are
// added up and must stay below 24.
bool isNear(const QColor& one, const QColor& other)
{
    return qAbs(one.red() - other.red()) + qAbs(one.green() - other.green()) + qAbs(one.blue() - other.blue()) < 24;
}

TEST_F(DocumentsTest, ThePanFormSendsAJpegOfTheCroppedRegion)
{
    openHub(contactsVerified);
    fillPanForm();
    offerPhoto(*this, {4000, 3000});
    pickPhoto(*this, panPhoto);
    const int halfWidth = int(item("preview").width() / 2);
    // The right edge moves to the middle, then the narrowed region is pushed to the right. The 5
    // extra pixels must be absorbed at the border, so a 4000 x 3000 photo yields its right half,
    // 2000 x 3000.
    drag("right", {-halfWidth, 0});
    drag("region", {halfWidth + 5, 0});
    wallet::MyCropper::instance->Button_Crop.click();
    view::layOut(*app->window().contentItem());
    // This has to be checked before settle(), after which the encoded picture has arrived and the
    // caption has changed.
    EXPECT_TRUE(isLoading()) << "the spinner turns while another thread encodes";
    settle();
    EXPECT_EQ(textOf(panPhoto), "PAN Card image uploaded!");

    tap("Button_PanVerify");
    const auto request = server.expectPost("users/pan-card/store");
    QJsonObject body = bodyOf(request);
    // Taking the image out leaves the plain fields, which can then be compared as a whole; an
    // unexpected extra field would fail.
    const QImage sent = pictureIn(body.take("image"));
    EXPECT_EQ(body, QJsonObject({{"name", "Asha Rao"}, {"pan_number", "ABCDE1234F"}, {"dob", "2008-03-14"}}));
    ASSERT_EQ(sent.size(), QSize(2000, 3000));
    EXPECT_TRUE(isNear(sent.pixelColor(20, 20), Qt::green));
    EXPECT_TRUE(isNear(sent.pixelColor(1980, 2980), Qt::white));

    request.reply(R"({"status":1,"message":"Submitted"})");
    EXPECT_EQ(toastText(), "Submitted");
    answerAccount(contactsVerified);
    EXPECT_EQ(frontScreen(), "VerifyAccount");
    // Neither the picture nor the PAN number may end up in the log.
    EXPECT_THAT(log.filter(QRegularExpression("base64|ABCDE1234F")), IsEmpty());
}

TEST_F(DocumentsTest, OnlyAPhotoCroppedInThisShowingCounts)
{
    const auto cancelCrop = [&] {
        offerPhoto(*this, {60, 60});
        pickPhoto(*this, panPhoto);
        pressBack();
    };
    openHub(contactsVerified);
    fillPanForm();
    addPhoto(*this, panPhoto);
    pressBack();

    fillPanForm();
    cancelCrop();
    // The photo added before the form was left no longer counts, and a cancelled crop does not
    // replace it, so the form asks for an image.
    EXPECT_EQ(textOf(panPhoto), "Upload PAN Card Image");
    tap("Button_PanVerify");
    EXPECT_EQ(toastText(), "Please upload an image.");

    addPhoto(*this, panPhoto);
    cancelCrop();
    // Cutting the file to 20 bytes leaves a picture that cannot be decoded, and the pick after it
    // returns no file at all. Neither these nor the cancelled 60 x 60 crop may displace the 800 x
    // 500 photo accepted before them.
    ASSERT_TRUE(QFile::resize(phone.gallery.picks, 20));
    pickPhoto(*this, panPhoto);
    phone.gallery.picks.clear();
    pickPhoto(*this, panPhoto);
    tap("Button_PanVerify");
    EXPECT_EQ(pictureIn(bodyOf(server.expectPost("users/pan-card/store"))["image"]).size(), QSize(800, 500));
}

TEST_F(DocumentsTest, TheCropViewClosesWithTheScreenThatAskedForIt)
{
    openHub(contactsVerified);
    tap("pan_Button");
    offerPhoto(*this);
    pickPhoto(*this, panPhoto);
    EXPECT_EQ(frontScreen(), "MyCropper");

    // Hiding the hub's panel directly, without the back key, must also take down the crop view and
    // the spinner.
    app->mainScene()->wallet.verifyAccountPanel.hide();
    settle();
    EXPECT_FALSE(isShown("MyCropper"));
    EXPECT_FALSE(isLoading());
}

TEST_F(DocumentsTest, TheAddressFormFollowsTheFirstTypeAndThenTheLatestChip)
{
    const QByteArray types = R"({"status":1,"data":[{"id":8,"name":"Voter ID"},{"id":5,"name":"Aadhar Card"},
        {"id":6,"name":"Driving License"}]})";
    openHub(contactsVerified);
    tap("adders_Button");
    typesRequest().reply(types);
    EXPECT_TRUE(sees("Enter your Voter Id Number"));
    // The first type in the reply is chosen without a tap, and its rules shape the text: the
    // hyphen goes, letters become capitals and the rest is cut at ten characters, giving
    // ABC1234567.
    type("addhar_Number", "abc-1234567890");
    EXPECT_EQ(textOf("addhar_Number"), "ABC1234567");

    tap("addressContener/2");
    // Two quick taps must leave a single request to answer. Its reply must not double the chips,
    // and the number typed for the earlier type is cleared.
    tap("addressContener/1");
    typesRequest().reply(types);
    EXPECT_THAT(texts("addressContener"), ElementsAre("Voter ID", "Aadhar Card", "Driving License"));
    EXPECT_THAT(server.waiting(), IsEmpty());
    EXPECT_EQ(textOf("addhar_Number"), "");

    type("userName", "Asha Rao");
    // The letter and the spaces are dropped, and the 13 digits left are cut to 12: 234567890123.
    type("addhar_Number", "x2345 6789 01234");
    addPhoto(*this, "Button_UploadAddhar_Fornt");
    tap("Button_AddharVerify");
    EXPECT_EQ(toastText(), "Please upload the back side image.");
    offerPhoto(*this, {60, 40});
    pickPhoto(*this, "Button_UploadAddhar_Back");
    tap("Button_Crop");
    tap("Button_AddharVerify");

    QJsonObject body = bodyOf(server.expectPost("users/address/store"));
    EXPECT_EQ(pictureIn(body.take("ImageFront")).width(), 800);
    // A picture 60 pixels wide is sent at that width, not enlarged.
    EXPECT_EQ(pictureIn(body.take("ImageBack")).width(), 60);
    EXPECT_EQ(body, QJsonObject({{"DocumentType", 5}, {"Name", "Asha Rao"}, {"DocNumber", "234567890123"}}));
}

TEST_F(DocumentsTest, TheBankFormShowsItsCommentAndKeepsEverythingThroughARefusal)
{
    // Status 2 for both the PAN card and the address opens the way to the bank form; status 3
    // brings a comment to show there.
    openHub(contactsVerified
            + R"(,"Pancard":{"status":2},"Address":{"status":2},"Bank":{"status":3,"comment":"Wrong name"})");
    tap("bank_Button");
    EXPECT_EQ(textOf("Message"), "Wrong name");
    type("userName", "Asha Rao");
    type("account_Number", "00123");
    // The fifth character is the letter o where a zero is needed, so the form refuses it before
    // any request is sent.
    type("ifsc_Code", "abcdo123456");
    type("bank_Name", "River Bank");
    addPhoto(*this, "Button_UploadBankDoccuments");
    tap("Button_BankVerify");
    EXPECT_EQ(toastText(), "Please enter the correct IFSC code.");

    type("ifsc_Code", "abcd0123456");
    tap("Button_BankVerify");
    server.expectPost("users/banks/store").reply(R"({"status":0,"message":"Try later"})");
    EXPECT_FALSE(isShown("Button_Close"));
    tap("Button_Yes");

    // Nothing is typed or picked again after the server's refusal, so this request proves that the
    // fields and the photo were kept. The account number travels as text, which saves its leading
    // zeros.
    tap("Button_BankVerify");
    QJsonObject body = bodyOf(server.expectPost("users/banks/store"));
    EXPECT_FALSE(pictureIn(body.take("image")).isNull());
    EXPECT_EQ(
        body,
        QJsonObject(
            {{"name", "Asha Rao"}, {"acc_number", "00123"}, {"IfscCode", "ABCD0123456"}, {"BankName", "RIVER BANK"}}));
}

TEST(DocumentNumbers, MustMatchTheirPatternAsAWhole)
{
    const std::tuple<QString, QString, bool> cases[] = {
        {"Aadhar Card", "234567890123", true},
        {"Aadhar Card", "134567890123", false},
        {"Aadhar Card", "23456789012", false},
        {"Voter ID", "ABC1234567", true},
        {"Voter ID", "AB12345678", false},
        {"Driving License", "KA0120110012345", true},
        {"Driving License", "KA0121110012345", false},
        {"Passport", "A12345678", false},
        {"Ration Card", "A1234567", true},
    };
    for (const auto& [type, number, valid] : cases) {
        // The number is filtered first, as on the form, so a refused case also shows that
        // filtering does not trim a wrong number into a valid one: A12345678 keeps its extra
        // digit.
        const wallet::AddharVerifyRequest form{1, "Asha", wallet::documentRulesOf(type).filtered(number), "a", "b"};
        EXPECT_EQ(!wallet::firstRefusal(form, type), valid) << qPrintable(number);
    }
    // A type outside the four keeps the captions, the keyboard and the text of the last one.
    for (const char* type : {"Aadhar Card", "Voter ID", "Driving License", "Passport"})
        EXPECT_TRUE(wallet::isKnownDocumentType(type)) << type;
    EXPECT_FALSE(wallet::isKnownDocumentType("Ration Card"));
    // This holds a valid number after the X, so a search within the text would accept it. The next
    // one lacks the final letter.
    EXPECT_FALSE(wallet::isPanCardValid("XABCDE1234F"));
    EXPECT_FALSE(wallet::isPanCardValid("ABCDE1234"));
}

TEST(CropRegion, StaysWithinThePictureAndNeverCollapses)
{
    const QRectF middle(0.25, 0.25, 0.5, 0.5);
    // With no edge given the whole region moves and keeps its size. x stops at 1 - 0.5 = 0.5 and y
    // stops at 0.
    EXPECT_EQ(wallet::dragged(middle, {}, {9, -9}), QRectF(0.5, 0, 0.5, 0.5));
    // Dragged edges stop 0.1 short of the opposite side: left ends at 0.75 - 0.1 = 0.65, while top
    // runs up to 0 and the height grows to 0.75.
    EXPECT_EQ(wallet::dragged(middle, Qt::LeftEdge | Qt::TopEdge, {9, -9}), QRectF(0.65, 0, 0.1, 0.75));
    EXPECT_EQ(wallet::dragged(middle, Qt::RightEdge | Qt::BottomEdge, {9, -9}), QRectF(0.25, 0.25, 0.75, 0.1));
    // A tenth of a single pixel would round to nothing, so the crop must still give one pixel.
    EXPECT_EQ(wallet::cropOf(QImage(1, 1, QImage::Format_RGB32), {0.9, 0.9, 0.1, 0.1}).size(), QSize(1, 1));
}

} // namespace

#include "core/widgets/pager.h"
#include "platform/ui/art_provider.h"
#include "support/app_test.h"
#include "support/view_search.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlPropertyMap>
#include <QSignalSpy>
#include <QTest>

namespace {

struct NumberRow {
    QString title;
};
BOOST_DESCRIBE_STRUCT(NumberRow, (), (title))

std::vector<NumberRow> numbered(int first, int count)
{
    std::vector<NumberRow> rows;
    for (int each = first; each < first + count; ++each)
        rows.push_back({QString("Row %1").arg(each)});
    return rows;
}

/// Shows a piece of the kit in place of the app's screens.
class KitTest : public AppTest {
protected:
    ~KitTest() override { page.reset(); }

    void show(const QByteArray& qml, QObject* handle = nullptr, bool settled = true)
    {
        openSignIn();
        view::find(*app->window().contentItem(), "LoginController")->setVisible(false);
        QQmlComponent component(&app->engine());
        component.setData("import QtQuick; import QtQuick.Layouts; import Vornik.Ui\n"
                          "ScreenPage { id: root; anchors.fill: parent; property var handle\n"
                              + qml + "\n}",
                          QUrl("kit.qml"));
        page.reset(component.createWithInitialProperties(
            {{"handle", QVariant::fromValue(handle)}, {"parent", QVariant::fromValue(app->window().contentItem())}}));
        ASSERT_TRUE(page) << qPrintable(component.errorString());
        if (settled)
            settle();
    }

    void showList()
    {
        show(R"(RowList { id: list; control: root.handle; emptyText: "No rows"
                    delegate: MenuRow { required property string title; width: list.rowWidth; text: title } })",
             &list);
    }

    ui::List<NumberRow> list{nullptr, "rows"};
    std::unique_ptr<QObject> page;
};

QAccessibleInterface& readerOf(QQuickItem& item)
{
    QAccessibleInterface* node = QAccessible::queryAccessibleInterface(&item);
    EXPECT_NE(node, nullptr) << item.objectName().toStdString();
    return *node;
}

void pressAsAReader(QQuickItem& item)
{
    readerOf(item).actionInterface()->doAction(QAccessibleActionInterface::pressAction());
}

TEST_F(KitTest, AListIsLoadingEmptyOrFilledAndKeepsItsPlaceWhenRefilled)
{
    Hold loading = list.hold();
    showList();
    EXPECT_THAT(texts("rows"), IsEmpty());
    loading.release();
    EXPECT_THAT(texts("rows"), ElementsAre("No rows"));

    // A long list reaches the empty view a few rows a frame, while its count, which the view's states read, has all.
    list.assign(numbered(0, 200));
    EXPECT_EQ(item("rows").property("count").toInt(), ui::ListBase::firstRows);
    EXPECT_EQ(list.count(), 200);
    settle();
    EXPECT_EQ(textOf("rows/150"), "Row 150");
    const QVariant place = item("rows").property("contentY");
    list.assign(numbered(1000, 200));
    settle();
    EXPECT_EQ(item("rows").property("contentY"), place);
    EXPECT_TRUE(sees("Row 1150"));

    list.clear();
    list.assign(numbered(0, 2));
    settle();
    EXPECT_THAT(texts("rows"), ElementsAre("Row 0", "Row 1"));
}

TEST_F(KitTest, AViewBuiltForAListThatHasItsRowsIsGivenThemInStepsEachTime)
{
    list.assign(numbered(0, 200));
    for (int view = 0; view < 2; ++view) {
        SCOPED_TRACE(view);
        show(R"(property int built: 0
                RowList { id: list; control: root.handle
                    delegate: MenuRow { required property string title; width: list.rowWidth; text: title
                                        Component.onCompleted: root.built++ } })",
             &list, false);
        // The rows that the view builds before the frame, which would be a screen of them.
        view::layOut(root());
        EXPECT_EQ(page->property("built").toInt(), ui::ListBase::firstRows);
        EXPECT_EQ(item("rows").property("count").toInt(), ui::ListBase::firstRows);
        settle();
        EXPECT_EQ(item("rows").property("count").toInt(), 200);
        EXPECT_EQ(textOf("rows/150"), "Row 150");
        page.reset();
    }
}

struct SideRow {
    QString name;
    QStringList tags;
};
BOOST_DESCRIBE_STRUCT(SideRow, (), (name, tags))

struct PairRow {
    int id;
    SideRow one;
    std::vector<SideRow> others;
};
BOOST_DESCRIBE_STRUCT(PairRow, (), (id, one, others))

TEST_F(KitTest, AssigningAListRedrawsOnlyTheFieldsOfRowsThatDiffer)
{
    ui::List<PairRow> pairs{nullptr, "pairs"};
    const auto rows = [](const QString& changed) {
        std::vector<PairRow> made;
        for (int id = 0; id < 1000; ++id)
            made.push_back({id, {"A", {"x"}}, {{"B", {"y"}}}});
        made[500].others[0].tags = QStringList{changed};
        return made;
    };
    pairs.assign(rows("y"));
    QSignalSpy changes(pairs.model(), &QAbstractItemModel::dataChanged);

    pairs.assign(rows("y"));
    EXPECT_EQ(changes.count(), 0);
    pairs.assign(rows("z"));
    ASSERT_EQ(changes.count(), 1);
    EXPECT_EQ(changes[0][0].toModelIndex().row(), 500);
    EXPECT_EQ(changes[0][2].value<QList<int>>(), QList<int>{Qt::UserRole + 2});
}

TEST_F(KitTest, APagedListAsksForOnePageAtATimeAndAgainAfterAFailure)
{
    showList();
    scene::Component owner(clock);
    core::Pager pager(list, 3);
    std::vector<int> asked;
    scene::Task request;
    pager.restart([&](int number) {
        asked.push_back(number);
        return request = owner.begin();
    });
    const auto arrive = [&](std::vector<NumberRow> rows) {
        request.end();
        pager.arrived(std::move(rows));
        settle();
    };

    arrive(numbered(0, 3));
    tap("loadMore");
    EXPECT_FALSE(canTap("loadMore"));
    request.end();
    tap("loadMore");
    arrive(numbered(3, 1));

    EXPECT_THAT(asked, ElementsAre(1, 2, 2));
    EXPECT_THAT(texts("rows"), ElementsAre("Row 0", "Row 1", "Row 2", "Row 3"));
}

TEST_F(KitTest, PullingAListDownRefreshesIt)
{
    int refreshes = 0;
    list.onRefresh([&] { ++refreshes; });
    list.assign(numbered(0, 2));
    showList();

    drag("rows", {0, 40});
    EXPECT_EQ(refreshes, 0);
    drag("rows", {0, 320});
    EXPECT_EQ(refreshes, 1);
}

TEST_F(KitTest, BothTapsOfAQuickPairCount)
{
    ui::Button plus(nullptr, "plus");
    int taps = 0;
    plus.onClick([&] { ++taps; });
    show("PrimaryButton { control: root.handle; text: 'Plus' }", &plus);
    advance(ui::Moments::settling);

    QTest::mouseDClick(&app->window(), Qt::LeftButton, {}, view::centreOf(item("plus")));
    EXPECT_EQ(taps, 2);
    page.reset();
}

TEST_F(KitTest, ATapCountsForTheControlAsItWasWhenTheFingerCameDown)
{
    ui::Button apply(nullptr, "apply");
    apply.text = "Apply";
    int taps = 0;
    apply.onClick([&] { ++taps; });
    show("PrimaryButton { control: root.handle }", &apply);
    const QPoint at = view::centreOf(item("apply"));
    const auto click = [&] {
        QTest::mouseClick(&app->window(), Qt::LeftButton, {}, at);
        settle();
    };

    click();
    EXPECT_EQ(taps, 0) << "a control that has just appeared";
    advance(ui::Moments::settling);
    QTest::mousePress(&app->window(), Qt::LeftButton, {}, at);
    apply.text = "Remove";
    settle();
    QTest::mouseRelease(&app->window(), Qt::LeftButton, {}, at);
    settle();
    EXPECT_EQ(taps, 0) << "it changed under the finger";
    advance(60ms);
    click();
    EXPECT_EQ(taps, 0) << "it has just changed";
    advance(ui::Moments::settling);
    click();
    EXPECT_EQ(taps, 1);
    page.reset();
}

TEST_F(KitTest, ACarouselMovesOnePanelForALongEnoughSwipeAndStopsAtItsEnds)
{
    show(R"(ContentManager { objectName: "slides"; isLimitedSwipe: true; Layout.fillWidth: true; Layout.fillHeight: true
                Body { text: "one" } Body { text: "two" } })");

    for (const auto& [distance, shown] :
         {std::pair(120, "one"), {-50, "one"}, {-120, "two"}, {-120, "two"}, {120, "one"}}) {
        drag("slides", {distance, 0});
        EXPECT_THAT(texts("slides"), ElementsAre(shown)) << distance;
    }
}

TEST_F(KitTest, AFormKeepsItsFieldAboveTheKeyboardAndALongPressPastes)
{
    ui::InputField code(nullptr, "code");
    code.accept(ui::InputField::Digits, 6);
    show("ScrollColumn { Item { implicitHeight: 700 } Field { control: root.handle; isPaste: true } }", &code);

    phone.system.copied = "Code: 123 4567";
    QTest::mousePress(&app->window(), Qt::LeftButton, {}, view::centreOf(item("code")));
    EXPECT_TRUE(QTest::qWaitFor([&] { return code.text() == "123456"; }));
    QTest::mouseRelease(&app->window(), Qt::LeftButton, {}, view::centreOf(item("code")));

    phone.keyboard.ratio = 0.4;
    emit phone.keyboard.coverChanged();
    settle();
    EXPECT_LT(view::centreOf(item("code")).y(), 844 * 0.6);
    page.reset();
}

TEST_F(KitTest, AScreenReaderReadsEachControlsRoleAndStateAndPressesItAsATapWould)
{
    ui::Toggle adult(nullptr, "adult");
    adult.isOn = true;
    ui::Button send(nullptr, "send");
    int sent = 0;
    send.onClick([&] { ++sent; });
    ui::InputField secret(nullptr, "secret");
    secret.masked = true;
    ui::Toggle eye(nullptr, "eye");
    ui::Choice side(nullptr, "side");
    side.options = QStringList{"Bat", "Bowl"};
    side.index = 1;
    QQmlPropertyMap handles;
    for (QObject* handle : std::initializer_list<QObject*>{&adult, &send, &secret, &eye, &side})
        handles.insert(handle->objectName(), QVariant::fromValue(handle));
    show(R"(Check { toggle: root.handle.adult; text: "I am 18 or older" }
            PasswordField { control: root.handle.secret; eye: root.handle.eye; label: "Password" }
            TabRow { control: root.handle.side; segmented: true }
            PrimaryButton { control: root.handle.send; text: "Send" })",
         &handles);
    QAccessible::setActive(true);

    QAccessibleInterface& check = readerOf(item("adult"));
    EXPECT_EQ(check.role(), QAccessible::CheckBox);
    EXPECT_TRUE(check.state().checked);
    pressAsAReader(item("adult"));
    EXPECT_FALSE(adult.isOn());
    EXPECT_FALSE(check.state().checked);

    EXPECT_EQ(readerOf(item("secret")).text(QAccessible::Name), "Password");
    EXPECT_EQ(readerOf(item("side/1")).role(), QAccessible::RadioButton);
    EXPECT_TRUE(readerOf(item("side/1")).state().checked);
    EXPECT_FALSE(readerOf(item("side/0")).state().checked);

    Hold sending = send.hold();
    settle();
    EXPECT_TRUE(readerOf(item("send")).state().disabled);
    pressAsAReader(item("send"));
    sending.release();
    settle();
    EXPECT_FALSE(readerOf(item("send")).state().disabled);
    pressAsAReader(item("send"));
    EXPECT_EQ(sent, 1);
    EXPECT_THAT(view::accessibilityFaults(app->window()), IsEmpty());
    page.reset();
}

TEST_F(KitTest, AScreenReaderFindsOnlyTheRowsOfAListThatAreShownInTheirOrder)
{
    list.assign(numbered(0, 40));
    showList();
    const auto readRows = [&] {
        QStringList rows;
        QAccessibleInterface& shown = readerOf(item("rows"));
        for (int row = 0; row < shown.childCount(); ++row) {
            if (shown.child(row)->role() == QAccessible::Button)
                rows.append(shown.child(row)->text(QAccessible::Name));
        }
        return rows;
    };
    EXPECT_THAT(readRows(), testing::SizeIs(testing::Lt(20)));
    EXPECT_EQ(readRows().front(), "Row 0");

    list.assign(numbered(100, 2));
    settle();
    EXPECT_THAT(readRows(), ElementsAre("Row 100", "Row 101"));
    EXPECT_THAT(view::accessibilityFaults(app->window()), IsEmpty());
}

TEST_F(KitTest, AScreenIsReadLineByLineAndADialogsCrossLast)
{
    ui::Button close(nullptr, "close");
    QQmlPropertyMap handles;
    handles.insert("close", QVariant::fromValue(&close));
    // The line that a column starts is read before what lies beside its lower part, unless that says it reads last.
    show(R"(Item { objectName: "wrong"; width: 300; height: 200; Accessible.role: Accessible.Pane
                Column { y: 20; spacing: 60; Body { text: "Upper" } Body { text: "Lower" } }
                Body { objectName: "aside"; x: 200; y: 12; height: 40; text: "Beside" } }
            DialogPage { objectName: "dialog"; width: 390; height: 600; y: 200; title: "What's on"; close: root.handle.close
                Body { text: "First" }
                RowLayout { Body { text: "Right" }
                            Body { text: "Left" }
                            LayoutMirroring.enabled: true } })",
         &handles);
    QAccessible::setActive(true);
    const auto read = [&](const QString& name) {
        QStringList names;
        QAccessibleInterface& node = readerOf(item(name));
        for (int index = 0; index < node.childCount(); ++index)
            names.append(node.child(index)->text(QAccessible::Name));
        return names;
    };
    EXPECT_THAT(read("dialog"), ElementsAre("What's on", "First", "Left", "Right", "Close"));
    const QStringList faults = view::accessibilityFaults(app->window());
    EXPECT_EQ(faults.size(), 1) << faults.join('\n').toStdString();
    EXPECT_TRUE(faults.value(0).contains("\"Upper\" is read after ")
                && faults.value(0).contains("'aside' \"Beside\", right of it on its line"));

    item("aside").setProperty("readsLast", true);
    EXPECT_THAT(read("wrong"), ElementsAre("Upper", "Lower", "Beside"));
}

} // namespace

TEST(ArtProviderTest, ADrawingPreparedAtSeveralHeightsIsHandedToTheRequestAtEach)
{
    ui::ArtProvider provider;
    ui::ArtProvider::prepare("trophy", {96, 24});
    // Asked for in the other order, and once more after each was handed over.
    for (const int height : {24, 96, 24, 96}) {
        QSize size;
        const QImage image = provider.requestImage("trophy", &size, {0, height});
        EXPECT_EQ(image.height(), height);
        EXPECT_EQ(size, image.size());
        EXPECT_EQ(image, ui::ArtProvider::draw("trophy", height));
    }
}

pragma Singleton
import QtQuick

// Every colour, size and duration of the app, named by role.
QtObject {
    readonly property color bg: "#0B1020"
    readonly property color surface: "#151C30"
    readonly property color raised: "#1E2740"
    readonly property color line: "#2B3654"
    readonly property color edge: "#6B789C"
    readonly property color scrim: "#C704060D"
    readonly property color hero: "#26355E"

    readonly property color text: "#FFFFFF"
    readonly property color muted: "#A9B3CC"
    // On amber and on the metals.
    readonly property color ink: "#1A1303"

    readonly property color amber: "#F9B736"
    readonly property color amberPressed: "#D9981A"
    readonly property color amberTint: "#352D22"
    readonly property color picked: "#26231F"
    readonly property color yellow: "#FFEB04"
    readonly property color green: "#4ADE9B"
    readonly property color greenTint: "#12302B"
    readonly property color greenInk: "#06281A"
    readonly property color red: "#FF8585"
    readonly property color redTint: "#3A1F2B"
    readonly property color debit: "#FF0000"
    readonly property color credit: "#00FF00"
    readonly property color substitute: "#F59BEC"
    readonly property color toastGreen: "#13724A"
    readonly property color toastRed: "#B3303A"
    readonly property color sideA: "#EEF2FA"
    readonly property color sideB: "#35508F"

    // By key group: bronze, silver, gold.
    readonly property var metal: ["#E8A474", "#C9D4E5", "#FFDD75"]
    readonly property var metalTop: ["#F5BB90", "#F4F8FF", "#FFEDA6"]
    readonly property var metalBottom: ["#CF8350", "#A3B2CC", "#E8B52F"]
    readonly property var metalTint: ["#33211C", "#25314D", "#352C16"]
    // Each group's stretch of the road, from top to bottom.
    readonly property var zones: [
        ["#1C1318", "#3E2419"], ["#0F1628", "#1D2946"], ["#3A2D12", "#12131D", "#12131D", "#3A2D12"]
    ]
    readonly property color dullGold: "#8A7638"
    readonly property color kerb: "#46537A"
    readonly property color roadMarking: "#8793B5"
    readonly property color usedBadge: "#4A5778"

    readonly property string family: "Inter"
    readonly property string iconFamily: "Material Icons"

    readonly property int gap: 12
    readonly property int gutter: 16
    readonly property int wideGutter: 24
    readonly property int touch: 48
    readonly property int controlHeight: 52
    readonly property int smallControlHeight: 36
    readonly property int topBarHeight: 56
    readonly property int bottomBarHeight: 76

    readonly property int tagRadius: 5
    readonly property int smallRadius: 10
    readonly property int tileRadius: 12
    readonly property int controlRadius: 14
    readonly property int cardRadius: 16
    readonly property int dialogRadius: 24

    // 0 turns every animation off.
    property real motion: 1
    readonly property int pressTime: 90 * motion
    readonly property int toggleTime: 160 * motion
    readonly property int dialogTime: 200 * motion
    readonly property int pageTime: 240 * motion
    readonly property int keyboardTime: 300 * motion
    readonly property int scrollTime: 500 * motion
    readonly property int fillTime: 600 * motion
    readonly property int glideTime: 1000 * motion
    readonly property int spinTime: 900
}

import QtQuick
import Vornik.Ui

// A line in each of the kit's type styles and the weights that the screens give them, with every letter, figure and
// sign that they show, and the icons of Home, its tab bar and the pages' top bars at the sizes at which they show.
// Drawn once, out of sight, it has the renderer load those fonts and make those glyphs, which the first opening of a
// screen would otherwise wait for: with the default renderer they took a tenth of Home's, and with OpenGL the icons
// took 2 ms of its first frame.
Column {
    readonly property string letters: "ABCDEFGHIJKLMNOPQRSTUVWXYZ abcdefghijklmnopqrstuvwxyz 0123456789 "
                                      + "₹.,:;!?'’\"()[]/-–—+%&@#*•·…"

    Body { text: parent.letters; Accessible.ignored: true }
    Body { text: parent.letters; font.weight: Font.Medium; Accessible.ignored: true }
    Body { text: parent.letters; font.pixelSize: 16; Accessible.ignored: true }
    Body { text: parent.letters; font.pixelSize: 16; font.weight: Font.Bold; Accessible.ignored: true }
    Caption { text: parent.letters; Accessible.ignored: true }
    Caption { text: parent.letters; font.weight: Font.DemiBold; Accessible.ignored: true }
    Caption { text: parent.letters; font.weight: Font.Bold; Accessible.ignored: true }
    Overline { text: parent.letters; Accessible.ignored: true }
    Strong { text: parent.letters; Accessible.ignored: true }
    Strong { text: parent.letters; font.pixelSize: 13; Accessible.ignored: true }
    RowTitle { text: parent.letters; Accessible.ignored: true }
    RowTitle { text: parent.letters; font.weight: Font.Medium; Accessible.ignored: true }
    Heading { text: parent.letters; Accessible.ignored: true }
    Heading { text: parent.letters; font.pixelSize: 16; Accessible.ignored: true }
    Heading { text: parent.letters; font.pixelSize: 14; Accessible.ignored: true }
    Title { text: parent.letters; Accessible.ignored: true }
    Display { text: parent.letters; Accessible.ignored: true }
    Icon {
        name: "home sports_cricket vpn_key account_balance_wallet grid_view leaderboard article notifications arrow_back "
              + "close"
    }
    Icon { size: 16; name: "chevron_right" }
    Icon { size: 20; name: "play_arrow" }
    Icon { size: 22; name: "u_turn_left" }
}

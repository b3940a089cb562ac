import QtQuick
import Vornik.SignIn
import Vornik.Ui

Rectangle {
    id: root

    required property LoginController screen

    // Built only while it is shown, so that the start screen is up at once. The stage reads the form that is shown most
    // often first, once the start screen has shown.
    component Panel: Loader {
        required property ControlHandle control
        required property url file
        required property LoginController screen

        objectName: control.objectName
        anchors.fill: parent
        active: control.visible
        visible: active
        Component.onCompleted: setSource(file, { screen })
    }

    gradient: Gradient {
        GradientStop { position: 0; color: Theme.hero }
        GradientStop { position: 0.36; color: Theme.bg }
    }

    Item {
        objectName: root.screen.startPanel.objectName
        anchors.fill: parent
        visible: root.screen.startPanel.visible

        Brand { width: parent.width }
        LoadingAnimation { anchors.centerIn: parent; visible: !root.screen.Button_Retry.visible }
        Panel { control: root.screen.Button_Retry; objectName: ""; file: "RetryOffer.qml"; screen: root.screen }
    }

    Panel { control: root.screen.loginPanel; file: "SignInForm.qml"; screen: root.screen }
    Panel { control: root.screen.signUpPanel; file: "SignUpForm.qml"; screen: root.screen }
    Panel { control: root.screen.resetPasswordPanel; file: "ForgotPasswordForm.qml"; screen: root.screen }

    // While the user fills in the form, the screens after the sign-in have their fonts and glyphs made, out of sight.
    Loader {
        id: samples

        x: -1
        y: -1
        width: 1
        height: 1
        clip: true
        active: false

        sourceComponent: TypeSamples {}
    }
    Timer {
        // A little after the form's first frame, which it would otherwise hold up.
        interval: 100
        running: root.screen.loginPanel.visible && !samples.active
        onTriggered: samples.active = true
    }
}

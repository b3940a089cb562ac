import QtQuick
import Vornik.SignIn
import Vornik.Ui

Rectangle {
    id: root

    required property LoginController screen

    // A form is built when it is first needed, so that the start screen is up at once.
    component Panel: Loader {
        required property ControlHandle control

        objectName: control.objectName
        anchors.fill: parent
        active: control.visible
        visible: active
    }

    gradient: Gradient {
        GradientStop { position: 0; color: Theme.hero }
        GradientStop { position: 0.36; color: Theme.bg }
    }

    Column {
        objectName: root.screen.startPanel.objectName
        visible: root.screen.startPanel.visible
        width: parent.width
        spacing: 200

        Brand { width: parent.width }
        PrimaryButton {
            anchors.horizontalCenter: parent.horizontalCenter
            width: parent.width - 2 * Theme.wideGutter
            control: root.screen.Button_Retry
            iconName: "refresh"
            text: "Try Again"
        }
        LoadingAnimation { anchors.horizontalCenter: parent.horizontalCenter; visible: !root.screen.Button_Retry.visible }
    }

    Panel { control: root.screen.loginPanel; sourceComponent: SignInForm { screen: root.screen } }
    Panel { control: root.screen.signUpPanel; sourceComponent: SignUpForm { screen: root.screen } }
    Panel { control: root.screen.resetPasswordPanel; sourceComponent: ForgotPasswordForm { screen: root.screen } }
}

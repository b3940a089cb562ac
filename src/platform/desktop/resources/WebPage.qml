import QtQuick
import QtWebEngine

// Qt WebView wraps this same engine on Linux, but cannot refuse a navigation or keep one page's cookies from the next.
Item {
    id: root

    property url address
    readonly property bool loading: view.loading
    readonly property string title: view.title

    signal pageFinished(url address)

    function isWebAddress(candidate: url): bool {
        return /^https?:\/\//.test(candidate.toString());
    }

    function show(page: url) {
        view.url = isWebAddress(page) ? page : "about:blank";
    }

    onAddressChanged: show(address)

    WebEngineView {
        id: view

        anchors.fill: parent
        // A session with an identity service ends with its page, and leaves nothing on the disk.
        profile: WebEngineProfile {
            offTheRecord: true
        }
        settings.unknownUrlSchemePolicy: WebEngineSettings.DisallowUnknownUrlSchemes

        onNavigationRequested: request => {
            if (request.isMainFrame && !root.isWebAddress(request.url) && request.url.toString() !== "about:blank")
                request.reject();
        }
        onNewWindowRequested: request => {
            if (request.userInitiated && root.isWebAddress(request.requestedUrl))
                root.show(request.requestedUrl);
        }
        onLoadingChanged: load => {
            const ended = load.status === WebEngineView.LoadSucceededStatus || load.status === WebEngineView.LoadFailedStatus;
            if (ended && root.isWebAddress(load.url))
                root.pageFinished(load.url);
        }
        onContextMenuRequested: request => request.accepted = true
        // A page's own console output may hold what the user typed into it.
        onJavaScriptConsoleMessage: {}
    }
}

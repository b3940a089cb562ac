import QtQml
import QtMultimedia

QtObject {
    readonly property SoundEffect click: SoundEffect {
        source: "click.wav"

        function start() {
            play();
        }
    }

    readonly property SoundEffect music: SoundEffect {
        source: "home_music.wav"
        loops: SoundEffect.Infinite

        function start() {
            if (!playing)
                play();
        }
    }
}

/*
 * Carries out what transport_ decides for each call and shows the outcome in area_. perform acts
 * on the playback, begin creates one or waits for the engine to load, refresh fetches the status,
 * and present shows it and tells transport_ when the playback is over. News from the engine and
 * the loader is queued to the widget's own thread, so the members need no lock.
 */
#include "platform/player/stream_player.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>
#include <QThread>

#include <utility>

namespace player {
namespace {

/// Beside the program in a build folder, under lib/ when installed. It is never unloaded.
const Engine* findEngine(const QDir& programFolder)
{
    for (const char* path : {ENGINE_FILE, ENGINE_INSTALL_DIR "/" ENGINE_FILE}) {
        // resolve also loads the library, and gives null if the file or the symbol is missing, so
        // the loop tries the next place.
        if (const auto entry = QLibrary::resolve(programFolder.filePath(path), engineEntryPoint))
            return reinterpret_cast<const Engine* (*)()>(entry)();
    }
    return nullptr;
}

} // namespace

StreamPlayer::StreamPlayer()
{
    setFocusPolicy(Qt::NoFocus);
}

void StreamPlayer::StreamSource(std::string_view address)
{
    transport_.setSource(std::string(address));
}

void StreamPlayer::StartPlayback()
{
    perform(transport_.start());
}

void StreamPlayer::PausePlayback()
{
    perform(transport_.pause());
}

void StreamPlayer::StopPlayback()
{
    perform(transport_.stop());
    // A stop while paused yields None above and is settled here. If a start came in the meantime,
    // the mode is Playing and endOfTurn does nothing.
    QMetaObject::invokeMethod(
        this, [this] { perform(transport_.endOfTurn()); }, Qt::QueuedConnection);
}

void StreamPlayer::paintEvent(QPaintEvent*)
{
    // The window comes first; the engine loads while the listener chooses a title.
    if (!engineAskedFor_)
        QMetaObject::invokeMethod(this, &StreamPlayer::loadEngine, Qt::QueuedConnection);
}

void StreamPlayer::resizeEvent(QResizeEvent*)
{
    area_.resize(size());
}

void StreamPlayer::perform(Transport::Action action)
{
    using enum Transport::Action;
    switch (action) {
    case None:
        break;
    case Begin:
        begin();
        break;
    case Pause:
    case Resume:
        // There is no playback while the engine loads; begin then takes the pause from transport_.
        if (playback_)
            playback_->setPaused(action == Pause);
        refresh();
        break;
    case End:
        playback_.reset();
        // Without this, the loader's end would start what has just been stopped.
        beginsOnceLoaded_ = false;
        if (area_.status().state != State::Ready)
            area_.setStatus({State::Stopped});
        break;
    }
}

void StreamPlayer::loadEngine()
{
    // Both paintEvent and begin come here, and only the first call starts a loader.
    if (std::exchange(engineAskedFor_, true))
        return;

    // Shared by both lambdas, so the thread can still write its result after the widget is gone.
    const auto found = std::make_shared<const Engine*>();
    auto* loader = QThread::create(
        [found, folder = QCoreApplication::applicationDirPath()] { *found = findEngine(folder); });
    connect(loader, &QThread::finished, loader, &QObject::deleteLater);
    connect(loader, &QThread::finished, this, [this, found] {
        engine_ = *found;
        // begin reports a missing engine itself, so the other branch is for when no Play is
        // waiting.
        if (std::exchange(beginsOnceLoaded_, false))
            begin();
        else if (!*found)
            present({State::NoEngine});
    });
    loader->start();
}

void StreamPlayer::begin()
{
    // The old playback goes silent before the new one is made.
    playback_.reset();
    if (!engine_) {
        beginsOnceLoaded_ = true;
        loadEngine();
        refresh();
    } else if (const Engine* engine = *engine_) {
        playback_ = engine->play(transport_.address(), [this] {
            QMetaObject::invokeMethod(this, &StreamPlayer::refresh, Qt::QueuedConnection);
        });
        // The listener may have paused while the engine was loading.
        playback_->setPaused(!transport_.isPlaying());
        refresh();
    } else {
        present({State::NoEngine});
    }
}

void StreamPlayer::refresh()
{
    // A queued call may arrive after its playback was dropped; then the area is left as it is.
    if (playback_)
        present(playback_->status());
    else if (beginsOnceLoaded_)
        present({State::Connecting});
}

void StreamPlayer::present(Status status)
{
    if (isOver(status.state)) {
        playback_.reset();
        transport_.playbackEnded();
    } else if (!transport_.isPlaying()) {
        // A pause shows at once, whatever the engine still reports.
        status.state = State::Paused;
    }
    area_.setStatus(status);
}

} // namespace player

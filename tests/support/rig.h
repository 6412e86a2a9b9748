// The real things that tests and benchmark surround the player with.
#pragma once

#include "platform/player/engine/sound_queue.h"

#include <QProcess>
#include <QTemporaryDir>

#include <chrono>
#include <functional>
#include <vector>

using namespace std::chrono_literals;
using Sound = std::vector<player::Sample>;

/// Handles events until the condition holds. Returns false if it takes absurdly long.
[[nodiscard]] bool eventually(const std::function<bool()>& condition,
                              std::chrono::milliseconds limit = 30s);

/// Runs a command to its end and returns what it printed.
QString outputOf(const QString& program, const QStringList& arguments);

QByteArray contentsOf(const QString& path);
void writeFile(const QString& path, const QByteArray& contents);

/// What the ffmpeg command decodes from one of the recordings.
Sound decodedDirectly(const QString& recording);

/// A field of a process's /proc status, such as "Threads" or "VmRSS" (in KiB).
long statusOf(qint64 process, const QByteArray& field);
/// How often the process's threads have been woken so far.
long wakeUpsOf(qint64 process);

/// A process that lives no longer than this object.
class Child : public QProcess {
public:
    ~Child() override { end(); }

    void launch(const QString& program, const QStringList& arguments = {});
    void end();
    /// The exit status, or -1 if it crashes or does not end.
    int awaitExit();
};

/// A server on loopback that prints its port when it is ready.
class Server {
public:
    /// Starts it, again on the same port if it has run before.
    void start();
    void stop() { process_.end(); }
    qint64 processId() const { return process_.processId(); }
    QString address(const QString& path) const;

protected:
    Server(QString scheme, int port) : scheme_(std::move(scheme)), port_(port) {}

    QStringList command_; // "PORT" stands for the port
    Child process_;

private:
    const QString scheme_;
    int port_;
};

/// host.py, with the recordings in its folder.
class Host : public Server {
public:
    explicit Host(int port = 0, const QString& certificate = {});

    /// Publishes a file and returns its address. In a text, "@/" stands for this host's root.
    QString put(const QString& path, QByteArray contents);
    QString pathOf(const QString& file) const { return folder_.filePath(file); }
    /// The paths asked for since the last call.
    QStringList requests();

private:
    QTemporaryDir folder_;
};

class RtspHost : public Server {
public:
    RtspHost();
};

/// PulseAudio with a null sink, and a microphone held against it.
class SoundServer {
public:
    static constexpr int rate = 32000;

    SoundServer() { start(); }
    void start();
    void kill();
    qint64 processId() const { return server_.processId(); }

    /// Forgets what was recorded, and so starts a new take.
    void clear();
    /// The take so far. It goes on growing while events are handled.
    const Sound& take();
    /// The take without the silence at either end.
    Sound sound();

    /// Returns the moment the take has any sound in it.
    [[nodiscard]] bool awaitFirstSound();
    [[nodiscard]] bool hears(std::chrono::milliseconds ofSound);
    [[nodiscard]] bool hearsSilence(std::chrono::milliseconds atTheEnd = 400ms);

private:
    Child server_;
    Child microphone_;
    Sound take_;
};

double secondsOf(const Sound& sound);
/// Where in a rising tone the sound begins, and where it ends, in seconds.
double placeAtStart(const Sound& sound);
double placeAtEnd(const Sound& sound);
double longestGap(const Sound& sound);

/// Fetches and decodes as the player does, but listens as fast as the sound comes.
player::Status drain(const std::function<void(player::SoundQueue&)>& fetch,
                     const std::function<void(std::span<const player::Sample>)>& listen);

/*
 * Creates a FIFO and starts a thread that tries a non-blocking write-open every 2 ms until
 * destruction. An open succeeds only while a reader waits. That success is recorded, and closing
 * the descriptor at once gives the reader end of file.
 */
#include "support/fifowatch.h"

#include <QFile>

#include <chrono>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace trophalia::test {

FifoWatch::FifoWatch(const QString &path) : path_(QFile::encodeName(path))
{
    // mkfifo fails when the path already exists, and then no thread is started.
    made_ = ::mkfifo(path_.constData(), 0644) == 0;
    if (!made_)
        return;
    watcher_ = std::thread([this] {
        while (!stop_) {
            // Without a reader waiting, a non-blocking open to write fails at once.
            const int descriptor = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
            if (descriptor >= 0) {
                opened_ = true;
                ::close(descriptor);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    });
}

FifoWatch::~FifoWatch()
{
    // The loop sees `stop_` within one 2 ms sleep, so join returns promptly.
    stop_ = true;
    if (watcher_.joinable())
        watcher_.join();
}

bool linkToEndlessFile(const QString &path)
{
    return QFile::link(QStringLiteral("/dev/zero"), path);
}

} // namespace trophalia::test

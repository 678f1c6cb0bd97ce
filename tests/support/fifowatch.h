#pragma once

#include <QString>

#include <atomic>
#include <thread>

namespace trophalia::test {

// A FIFO in place of a file, which tells whether anything opened it. Opening a FIFO to read waits
// for a writer, so a program that opens it hangs; the watch opens it to write whenever a reader
// waits, which lets that reader go on (it reads an empty file) and is recorded. A test then fails
// on opened() instead of hanging.
class FifoWatch
{
public:
    // Makes the FIFO at `path`, whose folder must exist.
    explicit FifoWatch(const QString &path);
    ~FifoWatch();
    FifoWatch(const FifoWatch &) = delete;
    FifoWatch &operator=(const FifoWatch &) = delete;

    bool made() const { return made_; }
    bool opened() const { return opened_; }

private:
    QByteArray path_;
    bool made_ = false;
    std::atomic<bool> opened_{false};
    std::atomic<bool> stop_{false};
    std::thread watcher_;
};

// Makes `path` a symbolic link to /dev/zero, a file without end. False when it cannot.
bool linkToEndlessFile(const QString &path);

} // namespace trophalia::test

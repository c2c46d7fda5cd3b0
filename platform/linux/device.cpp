#include "platform/linux/device.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace vesk {

std::string_view WriteToDevice(int descriptor, std::string_view bytes, Duration patience) {
    // A serial driver announces room only when it is almost empty, which on a slow line takes many seconds.
    // So the wait alone proves nothing: the line has stalled when the write after it takes nothing either.
    for (bool waited = false; !bytes.empty();) {
        const ssize_t count = ::write(descriptor, bytes.data(), bytes.size());
        if (count > 0) {
            bytes.remove_prefix(static_cast<std::size_t>(count));
            waited = false;
            continue;
        }
        if (count < 0 && errno != EAGAIN) break;
        pollfd room{descriptor, POLLOUT, 0};
        if (waited || ::poll(&room, 1, static_cast<int>(patience.count())) < 0 || (room.revents & ~POLLOUT) != 0) {
            errno = waited ? ETIMEDOUT : EIO;
            break;
        }
        waited = room.revents == 0;
    }
    return bytes;
}

}  // namespace vesk

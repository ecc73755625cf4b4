/*
 * Makes real disk errors through the Linux kernel: a limit on file size, withdrawn privileges, and
 * a tiny file system filled to the brim. Each constructor sets up the fault and its destructor
 * undoes it, so the order of steps in the two matters.
 */
#include "Tests/Support/DiskFaults.h"

#include <QTemporaryDir>

#include <csignal>
#include <linux/capability.h>
#include <sys/mount.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

void setIgnoresPermissions(bool ignores) {
    // Both bits lie in the first of the two 32-bit sets that version 3 uses. Only the effective
    // set changes; the permitted one keeps the privileges, so they can be taken back. A process
    // without them gains nothing.
    constexpr quint32 privileges = CAP_TO_MASK(CAP_DAC_OVERRIDE) | CAP_TO_MASK(CAP_DAC_READ_SEARCH);
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3};
    __user_cap_data_struct sets[_LINUX_CAPABILITY_U32S_3]{};
    syscall(SYS_capget, &header, sets);
    sets[0].effective = (sets[0].effective & ~privileges) | (ignores ? sets[0].permitted & privileges : 0);
    syscall(SYS_capset, &header, sets);
}

} // namespace

// By default SIGXFSZ ends the process; ignored, it lets the write fail with an error.
FullDisk::FullDisk(qint64 room) : m_handler(std::signal(SIGXFSZ, SIG_IGN)) {
    getrlimit(RLIMIT_FSIZE, &m_limit);
    // The hard limit stays, or the destructor could not raise the soft one again without
    // privilege.
    const rlimit lowered{static_cast<rlim_t>(room), m_limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &lowered);
}

FullDisk::~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &m_limit);
    std::signal(SIGXFSZ, m_handler);
}

RestrictedPath::RestrictedPath(QString path, QFile::Permissions allowed)
    : m_path(std::move(path)), m_permissions(QFile::permissions(m_path)) {
    QFile::setPermissions(m_path, allowed);
    setIgnoresPermissions(false);
}

RestrictedPath::~RestrictedPath() {
    // The privileges return first, as the path may be out of reach without them.
    setIgnoresPermissions(true);
    QFile::setPermissions(m_path, m_permissions);
}

FullFolder::FullFolder(QString path)
    : m_path(std::move(path)),
      m_isMounted(::mount("tmpfs", QFile::encodeName(m_path).constData(), "tmpfs", 0, "size=64k,mode=0777") == 0) {
    QFile filler(m_path + QLatin1String("/filler"));
    if (m_isMounted && filler.open(QIODevice::WriteOnly)) {
        const QByteArray block(4096, 'x');
        // `flush` is needed because `QFile` buffers: the full disk may show only there. 64 KiB
        // hold at most 16 of these blocks.
        while (filler.write(block) == block.size() && filler.flush()) {
        }
    }
}

bool FullFolder::isPossible() {
    const QTemporaryDir folder;
    // The temporary is unmounted at the end of this statement, before `folder` is removed.
    return FullFolder(folder.path()).isMounted();
}

FullFolder::~FullFolder() {
    if (m_isMounted)
        ::umount2(QFile::encodeName(m_path).constData(), MNT_DETACH);
}

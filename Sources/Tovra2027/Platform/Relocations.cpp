#include "Tovra2027/Platform/Relocations.h"

#include <QtGlobal>

#ifdef Q_OS_LINUX
#include <link.h>
#include <sys/auxv.h>
#include <sys/mman.h>
#include <unistd.h>

#include <span>
#endif

namespace Relocations {

#ifdef Q_OS_LINUX
namespace {

using Address = ElfW(Addr);
using Header = ElfW(Phdr);
using DynamicEntry = ElfW(Dyn);

struct Table {
    Address start = 0;
    Address end = 0;
};

/// Where the relocation table of the library `info` lies in memory, if it lies in a part that is mapped to be read
/// and nothing else, apart from the data that the loader fixed up; otherwise an empty table.
Table readOnlyTable(const dl_phdr_info& info) {
    const std::span<const Header> segments(info.dlpi_phdr, info.dlpi_phnum);
    const DynamicEntry* dynamic = nullptr;
    for (const Header& segment : segments) {
        if (segment.p_type == PT_DYNAMIC)
            // NOLINTNEXTLINE(performance-no-int-to-ptr): the loader tells where a library lies as a number
            dynamic = reinterpret_cast<const DynamicEntry*>(info.dlpi_addr + segment.p_vaddr);
    }
    if (dynamic == nullptr)
        return {};
    Table table;
    Address size = 0;
    for (const DynamicEntry* entry = dynamic; entry->d_tag != DT_NULL; ++entry) {
        if (entry->d_tag == DT_RELA)
            table.start = entry->d_un.d_ptr;
        else if (entry->d_tag == DT_RELASZ)
            size = entry->d_un.d_val;
        // A library that fixes up its code writes into parts that are otherwise read-only.
        else if (entry->d_tag == DT_TEXTREL || (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL) != 0))
            return {};
    }
    if (table.start == 0 || size == 0)
        return {};
    // The loader makes the address absolute in the library's own copy, unless that copy is read-only.
    if (table.start < info.dlpi_addr)
        table.start += info.dlpi_addr;
    table.end = table.start + size;

    bool readOnly = false;
    for (const Header& segment : segments) {
        const Address start = info.dlpi_addr + segment.p_vaddr;
        const Address end = start + segment.p_memsz;
        const bool overlaps = table.start < end && start < table.end;
        if (segment.p_type == PT_LOAD && segment.p_flags == PF_R && start <= table.start && table.end <= end)
            readOnly = true;
        else if (overlaps && (segment.p_type == PT_GNU_RELRO || (segment.p_flags & (PF_W | PF_X)) != 0))
            return {};
    }
    return readOnly ? table : Table{};
}

} // namespace
#endif

int release() {
    long released = 0;
#ifdef Q_OS_LINUX
    dl_iterate_phdr(
        [](dl_phdr_info* info, size_t, void* total) {
            // The kernel's own small library in every process is no file.
            if (info->dlpi_addr == getauxval(AT_SYSINFO_EHDR))
                return 0;
            const Table table = readOnlyTable(*info);
            const auto page = static_cast<Address>(sysconf(_SC_PAGESIZE));
            // Only the pages that the table fills: a page that it shares may hold what is read later.
            const Address start = (table.start + page - 1) & ~(page - 1);
            const Address end = table.end & ~(page - 1);
            // NOLINTNEXTLINE(performance-no-int-to-ptr): the loader tells where a library lies as a number
            if (end > start && madvise(reinterpret_cast<void*>(start), end - start, MADV_DONTNEED) == 0)
                *static_cast<long*>(total) += static_cast<long>(end - start);
            return 0;
        },
        &released);
#endif
    return static_cast<int>(released / 1024);
}

} // namespace Relocations

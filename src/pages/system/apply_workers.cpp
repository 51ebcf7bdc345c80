#include "pages/system/apply_workers.h"

#include <system_error>

bool ApplyWorkers::Start(int slot, std::function<void()> work) {
    if (!ValidSlot(slot) || slots_[slot].busy.load()) return false;
    Slot& s = slots_[slot];
    if (s.thread.joinable()) s.thread.join();  // finished already: it emptied its slot
    s.busy.store(true);
    try {
        s.thread = std::thread([&s, work = std::move(work)] {
            work();
            s.busy.store(false);
        });
    } catch (const std::system_error&) {
        s.busy.store(false);  // no thread to be had: this apply is lost, the next one may start
        return false;
    }
    return true;
}

bool ApplyWorkers::Running(int slot) const { return ValidSlot(slot) && slots_[slot].busy.load(); }

void ApplyWorkers::WaitForAll() {
    for (Slot& s : slots_)
        if (s.thread.joinable()) s.thread.join();
}

/*
 * Holds the single ProgramModel behind a function-local static. Program() dereferences it, so it
 * needs a prior InstallProgramModel.
 */
#include "app/program_model.h"

namespace {
std::unique_ptr<ProgramModel>& Slot() {
    static std::unique_ptr<ProgramModel> model;
    return model;
}
}  // namespace

void InstallProgramModel(std::unique_ptr<ProgramModel> model) { Slot() = std::move(model); }
ProgramModel& Program() { return *Slot(); }
bool HasProgramModel() { return Slot() != nullptr; }

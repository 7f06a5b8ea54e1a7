#pragma once
// A replacement of the global operator new and delete (every form) that calls one hook before
// each allocation, for programs that count or trace heap allocations: link CountedNew.cpp into
// the program and set the hook. Memory comes from malloc and goes back to free.
namespace CountedNew {

/// Called on the allocating thread before every operator new; it must not allocate itself.
using Hook = void (*)();

/// Null (the start): allocations are not reported.
void SetHook(Hook hook);

}  // namespace CountedNew

#pragma once

#include "level/customers/CustomerStateFactory.h"

namespace game {

class BreadWinnerStateMachine;
class BuilderStateMachine;
class SiegeWarriorStateMachine;
class WarriorStateMachine;

// The warriors' tables, each over the one before: a kind replaces the states of its own behaviour
// under the base keys, so the base machine's switches lead to it.
class WarriorStateFactory : public CustomerStateFactory {
public:
    explicit WarriorStateFactory(WarriorStateMachine& stateMachine);
};

class SiegeWarriorStateFactory : public WarriorStateFactory {
public:
    explicit SiegeWarriorStateFactory(SiegeWarriorStateMachine& stateMachine);
};

class BreadWinnerStateFactory : public SiegeWarriorStateFactory {
public:
    explicit BreadWinnerStateFactory(BreadWinnerStateMachine& stateMachine);
};

class BuilderStateFactory : public BreadWinnerStateFactory {
public:
    explicit BuilderStateFactory(BuilderStateMachine& stateMachine);
};

}  // namespace game

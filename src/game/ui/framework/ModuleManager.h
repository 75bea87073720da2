/*
 * Makes code modules from their configurations and keeps them in one static map under their class
 * name. When a manager is created, each configuration makes its module, initializes it with itself
 * and hands it over to be stored. Other code then finds modules by type.
 */
#pragma once

#include "game/Engine.h"

#include <map>

namespace game {

class ModuleConfig;

class IModule {
public:
    virtual ~IModule() = default;
    virtual void Initialize(ModuleConfig& config) = 0;
};

/// The settings of a module, and the means to make it.
class ModuleConfig {
public:
    virtual ~ModuleConfig() = default;
    virtual std::shared_ptr<IModule> InitModule() = 0;
};

template <class T>
class ModuleConfigOf : public ModuleConfig {
public:
    std::shared_ptr<IModule> InitModule() override {
        // The module is made once and kept, but Initialize runs at each call, so it may run more
        // than once on the same module.
        if (!module)
            module = std::make_shared<T>();
        module->Initialize(*this);
        return module;
    }

private:
    std::shared_ptr<T> module;
};

struct GameConfig {
    std::vector<std::shared_ptr<ModuleConfig>> allConfigs;
};

/// Code modules by their class name, without namespaces.
class ModuleManager : public Component {
public:
    explicit ModuleManager(GameConfig config) : config(std::move(config)) {}

    // A module of the same name is replaced without notice.
    static void AddModule(const std::shared_ptr<IModule>& module) { (*allModules)[NameOf(*module)] = module; }
    // The type_identity_t stops deduction, so T must be named. AddModule<Base>(module) files the
    // module under Base, where GetModule<Base> finds it, while the overload above goes by the
    // object's actual class.
    template <class T>
    static void AddModule(const std::shared_ptr<std::type_identity_t<T>>& module) {
        (*allModules)[engine::TypeName(typeid(T))] = module;
    }
    /// Throws when there is none, or when another class of that name has replaced it.
    template <class T>
    static T& GetModule() {
        return dynamic_cast<T&>(*allModules->at(engine::TypeName(typeid(T))));
    }
    template <class T>
    static void RemoveModule() {
        allModules->erase(engine::TypeName(typeid(T)));
    }
    static void RemoveModule(const IModule& module) { allModules->erase(NameOf(module)); }

private:
    // For a polymorphic reference, typeid gives the object's actual class, so modules passed as
    // IModule still get their own names.
    static std::string NameOf(const IModule& module) { return engine::TypeName(typeid(module)); }

    void OnCreate() override {
        for (const auto& moduleConfig : config.allConfigs)
            AddModule(moduleConfig->InitModule());
    }

    static inline Global<std::map<std::string, std::shared_ptr<IModule>>> allModules;
    GameConfig config;
};

} // namespace game

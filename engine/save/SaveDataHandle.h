#pragma once

namespace Jexora {

/// A reservation of save space. This host always grants one, and releasing it does nothing.
class SaveDataHandle {
public:
    void Release() {}
};

}  // namespace Jexora

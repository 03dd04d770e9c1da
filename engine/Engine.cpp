// The engine library is gathered from its folders; this file keeps it non-empty while they grow.
namespace Jexora {
int EngineLibraryVersion() { return 1; }
}

// The adventure library is gathered from its folders; this file keeps it non-empty while they grow.
namespace Questrel {
int AdventureLibraryVersion() { return 1; }
}

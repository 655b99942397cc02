// Registers every controller and behaviour of the app with the engine's
// script registry. Filled in as the controllers arrive.
namespace vantor::app {
void registerAppScripts() {}
} // namespace vantor::app

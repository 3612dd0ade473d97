#pragma once

namespace oakhallow {

class Node;
class Podstrony;

/// Adds the developer page to the main menu, with the button that opens it in debug mode.
void addDeveloperPage(Node& menu, Podstrony& pages);

/// The game scene without its menu, and with every test tool and prototype on its site.
void buildSandbox(Node& root);

}  // namespace oakhallow

#pragma once

namespace oakhallow {

/// What a box is made of; the value is also its reinforcement level.
enum class RodzajMaterialu {
    Dreweno,           ///< Wood.
    DrewnoWzmacniane,  ///< Reinforced wood.
    Kamien,            ///< Stone.
    KamienWzmacniany,  ///< Reinforced stone.
    Cegly,             ///< Brick.
    CeglyWzmacniane,   ///< Reinforced brick.
    Beton,             ///< Concrete.
    BetonWzmacniany,   ///< Reinforced concrete.
    Metal,             ///< Metal.
    MetalWzmacniany,   ///< Reinforced metal.
    None,
};

}  // namespace oakhallow

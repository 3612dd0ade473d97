#pragma once

#include "behaviour/TaskSupport.h"

/// The tasks that turn a unit, and those that watch the screen's edges.
namespace oakhallow {

/// Turns round if the target is behind.
struct SetKierunekToTarget {
    Shared<int> Kierunek = vars::Kierunek;
    SharedNode Kontener = vars::Kontener;
    SharedNode Target = vars::Target;

    Status tick(BehaviourTree& tree);
};

/// Faces the target.
struct KierunekDoSharedTarget {
    Shared<int> Kierunek = vars::Kierunek;
    SharedNode Target = vars::Target;
    SharedNode Kontener = vars::Kontener;

    Status tick(BehaviourTree& tree);
};

/// Takes one of the castle's attackable targets at random and faces it.
struct KierunekDoTargetu {
    Shared<int> Kierunek = vars::Kierunek;
    SharedNode Target = vars::Target;
    SharedNode Kontener = vars::Kontener;

    Status tick(BehaviourTree& tree);
};

/// Holds the place of turning by the seeker's path. `FallowTarget_A` does that turning, so this only succeeds.
struct KierunekFromSeeker {
    Status tick(BehaviourTree&) const { return Status::Success; }
};

/// Faces the way that the unit entered with.
struct KierunekToStartKierunek {
    Shared<int> StartKierunek = vars::StartKierunek;
    Shared<int> Kierunek = vars::Kierunek;
    SharedNode Kontener = vars::Kontener;

    Status tick(BehaviourTree& tree);
};

/// Faces the way that the unit came from.
struct KierunekOppositeToStartKierunek {
    Shared<int> StartKierunek = vars::StartKierunek;
    Shared<int> Kierunek = vars::Kierunek;
    SharedNode Kontener = vars::Kontener;

    Status tick(BehaviourTree& tree);
};

/// Faces away from the middle of the screen.
struct SetKiedOdSrodEkranu {
    Shared<int> Kierunek = vars::Kierunek;
    SharedNode Kontener = vars::Kontener;

    Status tick(BehaviourTree& tree);
};

/// Faces the middle of the screen.
struct SetKierDoSrodkaEkranu {
    Shared<int> Kierunek = vars::Kierunek;
    SharedNode Kontener = vars::Kontener;

    Status tick(BehaviourTree& tree);
};

/// Faces left one time in three, and right otherwise.
struct RandomKierunek {
    Shared<int> Kierunek = vars::Kierunek;
    SharedNode Kontener = vars::Kontener;

    Status tick(BehaviourTree& tree);
};

/// Turns round.
struct ZmienKierunek {
    Shared<int> Kierunek = vars::Kierunek;
    SharedNode Kontener = vars::Kontener;

    Status tick(BehaviourTree& tree);
};

/// Succeeds once the unit has reached the edge of the screen that it faces.
struct JesliDoszedlDoKrawedzi {
    Shared<int> Kierunek = vars::Kierunek;
    float IleOdKrawecziDajeSukces = 0;  ///< The margin, as a fraction of the screen's width.
    float SprawdzajCoIle = 0.1f;        ///< Seconds between two looks.
    float CzasOstatniegoSprawdzania = 0;

    Status tick(BehaviourTree& tree);
};

/// Waits, then turns round if the unit is walking off the screen.
struct ZawrocJesliBliskoKrawedziEkr {
    Shared<int> Kierunek = vars::Kierunek;
    SharedNode Kontener = vars::Kontener;
    float OdlegloscOdKrawedzi = 0.1f;  ///< The margin, as a fraction of the screen's width.
    float SprawzajCoIle = 3;           ///< Seconds between two looks.
    float CzasOstatniegoSprawdzenia = 0;

    Status tick(BehaviourTree& tree);
};

}  // namespace oakhallow

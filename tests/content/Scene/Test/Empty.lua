return Scene {}

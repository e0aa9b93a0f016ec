return Object "InputManager" { InputManager {} }

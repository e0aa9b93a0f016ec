return Object "ResourceManager" { ResourceManager {} }
